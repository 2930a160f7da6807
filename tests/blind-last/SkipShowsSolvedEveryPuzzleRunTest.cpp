// Every puzzle's Skip, once charged and pressed, shows "Solved!" over the board at once, and it still
// reads, drawn whole on the screen, 0.3 s later, whether the puzzle fades out at once (over 0.7 s) or
// first shows its pieces home (the photograph, the letter tiles).
#include "core2/TextTable.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ShownWords.h"

#include <gmock/gmock.h>

#include <string>

namespace {

constexpr float kSkipButtonX = 323.0f;
constexpr float kSkipButtonY = 42.0f;
constexpr int kFullChargeFrames = 820; // a little over 40 s
constexpr int kFramesPerSecond = 20;

class SkipShowsSolvedEveryPuzzleRunTest : public testsupport::DevRouteTest,
                                          public testing::WithParamInterface<const char*> {
protected:
    static std::wstring Solved() { return Core::GetText(L"WinAnim", L"UI"); }
    static float SolvedShown()
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Solved());
    }
};

TEST_P(SkipShowsSolvedEveryPuzzleRunTest, SolvedShowsAtOnceAndStillReadsAMomentLater)
{
    const auto core = StartPuzzle(GetParam(), [this] { engine->SetDrawPixels(true); });
    ASSERT_TRUE(core);
    RunFrames(kFullChargeFrames);
    ASSERT_TRUE(core->SkipButton()->IsEnabled());
    ASSERT_EQ(SolvedShown(), 0.0f);
    Click(kSkipButtonX, kSkipButtonY);
    RunFrames(2);
    EXPECT_GT(SolvedShown(), 0.0f) << GetParam() << ": the skip shows no \"Solved!\" at once";
    RunFrames(kFramesPerSecond * 3 / 10 - 2);
    EXPECT_GT(SolvedShown(), 0.2f) << GetParam() << ": no \"Solved!\" 0.3 s after the skip";
    // Where it still stands, its letters are drawn on the screen, nothing over them.
    const auto frame = [&] { RunFrames(1); };
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
    const auto label = testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                           [](const std::wstring& words) { return words == Solved(); });
    if (label) {
        const Core::THolder<Core::CComponent> words(label);
        EXPECT_THAT(check.CheckTextInside("Solved!", words), testing::IsEmpty()) << GetParam();
        EXPECT_THAT(check.CheckUncovered("Solved!", words), testing::IsEmpty()) << GetParam();
    }
    // And the skipped puzzle ends, as a solve does.
    for (int i = 0; i < 6 * kFramesPerSecond && DevScreen(); ++i)
        RunFrames(1);
    EXPECT_FALSE(DevScreen()) << GetParam() << ": the skipped puzzle does not close";
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SkipShowsSolvedEveryPuzzleRunTest,
                         testing::Values("photopuzzle-devdone-0", "raletters-devdone-0", "hatfishing-devdone-0",
                                         "mailsorting-devdone-0", "matchstickpuzzle-devdone-0"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('-'));
                         });

} // namespace
