// The wardrobe's pile as a player sees it: the tie lies under the papers and never over the last
// one, whose mark ("papers: one left") reads whole; and what the wardrobe says once its papers are
// gone names only what is drawn. The tie was once drawn over the last paper's mark, and the
// wardrobe opened again spoke of a sketch that no picture showed.
#include "support/WordsRun.h"
#include "core2/KeyedMap.h"
#include "support/PixelCheck.h"
#include "support/SmokeRoomRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WardrobePileDrawnRunTest : public testsupport::SmokeRoomRun<blindlast::RemarkRun> {
protected:
    void OpenWardrobe(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_wardrobe");
        ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << "the wardrobe did not open";
    }
    void ClickPapersAwayDownTo(const Screens::CGameScreen& room, int last)
    {
        for (int paper = 8; paper >= last; --paper) {
            ClickPart(room, "paper" + std::to_string(paper));
            RunFrames(30);
        }
    }
};

TEST_F(WardrobePileDrawnRunTest, TheLastPaperShowsItsMarkOverTheTie)
{
    const auto room = EnterWithWardrobeUnlocked();
    ASSERT_TRUE(room);
    OpenWardrobe(*room);
    RunFrames(200);
    ClickPapersAwayDownTo(*room, 2);
    RunFrames(60);
    SavePngIfAsked("wardrobe-one-paper-left");
    const auto inset = OpenInset(*room);
    ASSERT_TRUE(inset);
    const auto part = inset->GetNamedChildren().find("paper1");
    ASSERT_TRUE(part != inset->GetNamedChildren().end() && part->second);
    Core::CComponent& paper = *part->second;
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    const Core::Rect b = paper.GetBounds();
    const float midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    // Its mark is written across the picture's middle.
    for (const float dx : {-50.0f, -25.0f, 0.0f, 25.0f, 50.0f})
        EXPECT_TRUE(check.ShowsAt(paper, {midX + dx, midY}))
            << "the last paper's mark is hidden at " << midX + dx << "," << midY << " under "
            << check.ShownAt({midX + dx, midY});
}

TEST_F(WardrobePileDrawnRunTest, OpenedEmptiedItNamesOnlyWhatIsDrawn)
{
    const auto room = EnterWithWardrobeUnlocked();
    ASSERT_TRUE(room);
    OpenWardrobe(*room);
    RunFrames(200);
    ClickPapersAwayDownTo(*room, 1);
    EXPECT_FALSE(WaitForRemark(*room, L"tie").empty()) << "the last paper gone, nothing is said";
    RunFrames(200);
    CloseInset(*room);
    OpenWardrobe(*room);
    const std::wstring said = WaitForRemark(*room, L"left");
    SavePngIfAsked("wardrobe-emptied");
    EXPECT_NE(said.find(L"Only the tie is left."), std::wstring::npos) << "opened emptied, it says: " << said;
    // Nothing but the tie is drawn in the emptied wardrobe, and no sketch.
    EXPECT_EQ(said.find(L"sketch"), std::wstring::npos) << "it names a sketch that is not drawn: " << said;
}

} // namespace
