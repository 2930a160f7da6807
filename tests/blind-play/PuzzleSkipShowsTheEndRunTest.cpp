// A puzzle's Skip, once charged, shows at once what it did: "Solved!" comes over the board as the
// bar's buttons go, and stays in sight a while before the puzzle closes by itself.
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

TEST_P(PuzzleSkipShowsTheEndRunTest, SkipShowsSolvedAtOnceAndThenCloses)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    RunFrames(kChargeFrames);
    ASSERT_TRUE(core->SkipButton()->IsEnabled());
    ASSERT_EQ(SolvedShown(), 0.0f);
    Click(kSkipX, kBarY);
    RunFrames(2);
    EXPECT_GT(SolvedShown(), 0.0f) << "the skip shows nothing at once";
    RunFrames(10); // "Solved!" has grown to its full size
    EXPECT_GT(SolvedShown(), 0.9f) << "the skip shows no \"Solved!\"";
    RunFrames(12); // over a second on, the end is still in sight
    EXPECT_TRUE(DevScreen()) << "the skipped puzzle went before its end could be seen";
    EXPECT_GT(SolvedShown(), 0.9f) << "the skipped puzzle's end is not in sight";
    for (int i = 0; i < 200 && DevScreen(); ++i)
        RunFrames(1);
    EXPECT_FALSE(DevScreen()) << "the skipped puzzle does not close";
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSkipShowsTheEndRunTest,
                         testing::Values("cryptographicsequenser-devdone-0", "coinpuzzle-devdone-0",
                                         "pipespuzzle-devdone-0", "doorhandle-devdone-0"));

} // namespace
