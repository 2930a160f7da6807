// A puzzle's Skip charges for 40 s from each opening: left with Exit most of the way charged and
// opened again, the boiler's pipes hold Skip back for the full 40 s once more, then give it.
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

constexpr char kPipes[] = "pipespuzzle-pipes_fixed-0";
constexpr int kFramesPerSecond = 20;

class SkipChargeFromOpeningRunTest : public gamescreentest::ScreenRunTest {
protected:
    void SetUp() override
    {
        ScreenRunTest::SetUp();
        // Minutes of play are run; no pixel of them is looked at.
        engine->SetDrawPixels(false);
    }
    void Leave(const Screens::CGameScreen& room, Minigames::CMiniGameCoreBase& core)
    {
        ASSERT_TRUE(core.ExitButton());
        ClickAt(core.ExitButton()->LocalToWorld({0, 0}));
        const auto host = Strategy<ISpy::CMinigameStrategy>(room);
        ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 200)) << "Exit did not leave the puzzle";
        RunFrames(10);
    }
};

TEST_F(SkipChargeFromOpeningRunTest, LeftAndOpenedAgainSkipWaitsItsFortySeconds)
{
    const auto room = PlayRoom("BoilerRoom", 1);
    ASSERT_TRUE(room);
    auto core = StartPuzzle(*room, kPipes);
    ASSERT_TRUE(core && core->SkipButton());
    RunFrames(35 * kFramesPerSecond);
    EXPECT_FALSE(core->SkipButton()->IsEnabled());
    ASSERT_NO_FATAL_FAILURE(Leave(*room, *core));
    core = StartPuzzle(*room, kPipes);
    ASSERT_TRUE(core && core->SkipButton());
    RunFrames(30 * kFramesPerSecond);
    EXPECT_FALSE(core->SkipButton()->IsEnabled()) << "Skip charged before 40 s from this opening";
    RunFrames(11 * kFramesPerSecond);
    EXPECT_TRUE(core->SkipButton()->IsEnabled()) << "Skip never charged";
}

} // namespace
