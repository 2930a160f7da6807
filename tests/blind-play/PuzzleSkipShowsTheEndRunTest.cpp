// A puzzle's Skip, once charged, shows at once what it did: "Solved!" comes over the board as the
// bar's buttons go, and is seen while the puzzle fades out at once, over 0.7 s.
#include "core2/TextTable.h"
#include "support/DevRouteTest.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

namespace {

constexpr float kSkipX = 323.0f;
constexpr float kBarY = 42.0f;
constexpr int kChargeFrames = 820; // a little over 40 s

class PuzzleSkipShowsTheEndRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
protected:
    static float SolvedShown()
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetText(L"WinAnim", L"UI"));
    }
};

TEST_P(PuzzleSkipShowsTheEndRunTest, SkipShowsSolvedAtOnceAndFadesOutAtOnce)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    RunFrames(kChargeFrames);
    ASSERT_TRUE(core->SkipButton()->IsEnabled());
    ASSERT_EQ(SolvedShown(), 0.0f);
    Click(kSkipX, kBarY);
    RunFrames(2);
    EXPECT_GT(SolvedShown(), 0.0f) << "the skip shows nothing at once";
    // The fade starts at once: 0.3 s on, "Solved!" still shows, the puzzle already paler.
    RunFrames(4);
    EXPECT_GT(SolvedShown(), 0.2f) << "the skip's \"Solved!\" went at once";
    EXPECT_LT(core->GetWorldAlpha(), 0.8f) << "the skipped puzzle waits before it fades";
    // Faded out and taken away 0.7 s after the skip (a frame's slack).
    RunFrames(10);
    EXPECT_TRUE(core->IsClosed()) << "the skipped puzzle held its end before fading";
    for (int i = 0; i < 200 && DevScreen(); ++i)
        RunFrames(1);
    EXPECT_FALSE(DevScreen()) << "the skipped puzzle does not close";
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSkipShowsTheEndRunTest,
                         testing::Values("cryptographicsequenser-devdone-0", "coinpuzzle-devdone-0",
                                         "pipespuzzle-devdone-0", "doorhandle-devdone-0"));

} // namespace
