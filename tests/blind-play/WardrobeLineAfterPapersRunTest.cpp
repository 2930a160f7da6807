// The unlocked wardrobe's opening line speaks of its pile of papers only while the papers lie there:
// once the player has clicked the last one away, the wardrobe opened again says what is left.
#include "blind-play/RemarkRunTest.h"
#include "core2/KeyedMap.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "platform/EngineKeys.h"
#include "support/SmokeRoomRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WardrobeLineAfterPapersRunTest : public testsupport::SmokeRoomRun<blindplay::RemarkRunTest> {
protected:
    Core::THolder<ISpy::CInsetStrategy> OpenWardrobe(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_wardrobe");
        RunFrames(30);
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        return inset && inset->GetInset() ? inset : nullptr;
    }
    // The papers clicked away as a player does, the top one first.
    void TakeThePapers(const ISpy::CInsetStrategy& inset)
    {
        for (int paper = 8; paper >= 1; --paper) {
            const auto part = inset.GetInset()->FindChild(L"paper" + std::to_wstring(paper));
            ASSERT_TRUE(part) << "paper " << paper;
            const Core::Rect b = part->GetBounds();
            ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            RunFrames(30);
        }
    }
};

TEST_F(WardrobeLineAfterPapersRunTest, OpenedAgainWithoutPapersItSaysWhatIsLeft)
{
    const auto room = EnterWithWardrobeUnlocked(); // any words the room opens with read out
    ASSERT_TRUE(room);
    auto inset = OpenWardrobe(*room);
    ASSERT_TRUE(inset) << "the wardrobe did not open";
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.ins_wardrobe_open"));
    RunFrames(60);
    ASSERT_NO_FATAL_FAILURE(TakeThePapers(*inset));
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.ins_wardrobe_papers"));

    PressKey(KeyEscape);
    ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); })) << "the close-up stays open";
    RunFrames(120);
    inset = OpenWardrobe(*room);
    ASSERT_TRUE(inset) << "the wardrobe did not open again";
    const std::wstring line = Said(*room, Seen::Inside);
    EXPECT_EQ(line, Core::GetTextByKey(L"Texts.ins_wardrobe_cleared"));
    EXPECT_EQ(line.find(L"piled"), std::wstring::npos) << Core::WideToUtf8(line) << ": no papers lie there now";
    SavePngIfAsked("wardrobe-opened-without-papers");
}

} // namespace
