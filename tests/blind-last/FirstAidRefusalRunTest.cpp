// The first-aid kit on the developer route: a piece that does not fit is told why in words, under
// the kit on a dark plate, and is laid aside where no other loose piece lies.
#include "support/ScreenPixels.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Minigames;

namespace {

class FirstAidRefusalRunTest : public testsupport::DevRouteTest {
protected:
    void Open(const std::string& level)
    {
        blindplay::GameScreenSize(*engine);
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, level));
        Pointer(20, 740, 2);
    }
    // The middle of a loose piece's first cell on the screen (the middle of its picture may lie
    // between its cells).
    static Core::Vector2 Middle(const CFirstAidFitPuzzleCore::Pipe& pipe)
    {
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                if (pipe->shape[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] >= 0)
                    return testsupport::kScreenCentre + pipe->piece->GetPosition() +
                           Core::Vector2{CFirstAidFitPuzzleCore::kCellSize * static_cast<float>(col),
                                         CFirstAidFitPuzzleCore::kCellSize * static_cast<float>(row)};
        return testsupport::kScreenCentre + pipe->piece->GetPosition();
    }
    std::vector<CFirstAidFitPuzzleCore::Pipe> Loose() const
    {
        std::vector<CFirstAidFitPuzzleCore::Pipe> loose;
        for (const auto& pipe : core->RecordOrder())
            if (pipe && pipe->piece && !pipe->placed) loose.push_back(pipe);
        return loose;
    }
    // The words now shown under the kit, or empty.
    std::wstring Told() const
    {
        const auto& line = core->RefusalLine();
        if (!line || !line->IsShown() || !testsupport::PixelCheck::Shown(*line->Label())) return {};
        return line->Label()->GetText();
    }
    // The line reads: inside the screen, uncovered, over no loose piece, white on its dark plate.
    void ExpectReadable(const std::string& look)
    {
        const auto& line = core->RefusalLine();
        ASSERT_TRUE(line);
        const auto frame = [&] { RunFrames(1); };
        blindplay::SaveForLook(*engine, frame, look);
        testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
        const Core::THolder<Core::CComponent> words(line->Label());
        EXPECT_THAT(check.CheckTextInside("refusal", words), testing::IsEmpty());
        EXPECT_THAT(check.CheckUncovered("refusal", words), testing::IsEmpty());
        for (const auto& pipe : Loose())
            EXPECT_FALSE(line->PlateBounds().Overlaps(pipe->piece->GetBounds()))
                << "the line lies over a piece: " << Core::NarrowCopy(pipe->piece->GetName()) << " "
                << pipe->piece->GetBounds().left << ".." << pipe->piece->GetBounds().right << ", "
                << pipe->piece->GetBounds().top << ".." << pipe->piece->GetBounds().bottom;
        const blindplay::ScreenPixels pixels(*engine, frame);
        const Core::Rect plate = line->PlateBounds();
        EXPECT_LT(pixels.At(static_cast<int>(plate.left + 3), static_cast<int>(plate.top + 3)).Brightness(), 60.0f);
    }
    Core::THolder<CFirstAidFitPuzzleCore> core;
};

TEST_F(FirstAidRefusalRunTest, APieceOverFilledCellsIsToldWhy)
{
    ASSERT_NO_FATAL_FAILURE(Open("firstaidfitpuzzle-devdone-0"));
    const auto loose = Loose();
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_TRUE(Told().empty());
    // Onto the kit's top left cell, which a packed piece fills.
    const auto& snap = core->SnapPoints();
    ASSERT_FALSE(snap.empty());
    const Core::Vector2 from = Middle(loose[0]);
    const Core::Vector2 onKit = testsupport::kScreenCentre + snap[0][0];
    Drag(from, from + (onKit - (testsupport::kScreenCentre + loose[0]->piece->GetPosition())));
    RunFrames(20);
    EXPECT_FALSE(loose[0]->placed);
    EXPECT_EQ(Told(), Core::GetTextByKey(L"Texts.firstaidfitpuzzle_refused_taken"));
    ExpectReadable("firstaid-refused-taken");
    // The next piece taken clears the words.
    const Core::Vector2 again = Middle(loose[0]);
    Drag(again, again + Core::Vector2{0, 2});
    RunFrames(10);
    EXPECT_NE(Told(), Core::GetTextByKey(L"Texts.firstaidfitpuzzle_refused_taken"));
}

TEST_F(FirstAidRefusalRunTest, APieceLaidAsideLiesOverNoOtherPiece)
{
    ASSERT_NO_FATAL_FAILURE(Open("firstaidfitpuzzle-devdone-1"));
    const auto loose = Loose();
    ASSERT_GT(loose.size(), 2u);
    int refused = 0;
    for (std::size_t n = 0; n < loose.size(); ++n) {
        if (loose[n]->placed) continue;
        // Let go below the kit's middle, off its cells: laid aside to a side of the screen.
        const Core::Vector2 from = Middle(loose[n]);
        Drag(from, {520, 700});
        RunFrames(20);
        if (loose[n]->placed) continue;
        ++refused;
        EXPECT_EQ(Told(), Core::GetTextByKey(L"Texts.firstaidfitpuzzle_refused_off")) << "piece " << n;
        const Core::Rect r = loose[n]->piece->GetBounds();
        EXPECT_GE(r.left, 0.0f) << "piece " << n;
        EXPECT_LE(r.right, 1024.0f) << "piece " << n;
        EXPECT_GE(r.top, 0.0f) << "piece " << n;
        EXPECT_LE(r.bottom, 768.0f) << "piece " << n;
        for (const auto& other : Loose())
            if (other != loose[n])
                EXPECT_FALSE(r.Overlaps(other->piece->GetBounds()))
                    << "piece " << n << " is laid over " << Core::NarrowCopy(other->piece->GetName());
        if (n == 0) ExpectReadable("firstaid-refused-aside");
    }
    EXPECT_GT(refused, 0);
}

} // namespace
