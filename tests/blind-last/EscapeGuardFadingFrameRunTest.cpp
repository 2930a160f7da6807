// A puzzle's frame fades in with its buttons once its opening line has been read. Escape pressed
// while it is not yet all in, however far it has come (its Exit already taking clicks at the end of
// the fade), brings it in at once and leaves nothing: the puzzle stays open, and Escape again leaves.
#include "app/DevAttributes.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;

class EscapeGuardFadingFrameRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<float> {};

TEST_P(EscapeGuardFadingFrameRunTest, EscapeWhileTheFrameFadesInLeavesNothing)
{
    DevAttributes()["DevMinigame"] = "tubepuzzle-devdone-0";
    const auto core = RunToPuzzle();
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return core->GetFrameState() != FrameState::Out; }, 400)) << "the frame never came";
    // Short frames, as a fast display draws them: the fade passes through every share of its way.
    engine->SetDefaultDelta(0.005f);
    const float share = GetParam();
    ASSERT_TRUE(RunUntil(
        [&] { return core->GetFrameState() != FrameState::ComingIn || core->ExitButton()->GetWorldAlpha() >= share; },
        400));
    ASSERT_EQ(core->GetFrameState(), FrameState::ComingIn) << "the frame came in before " << share;
    PressKey(KeyEscape);
    engine->SetDefaultDelta(kFrame);
    ASSERT_FALSE(RunUntil([] { return !DevScreen(); }, 100))
        << "Escape left the puzzle while its frame still faded in (Exit at " << share << ")";
    EXPECT_EQ(core->GetFrameState(), FrameState::In);
    PressKey(KeyEscape);
    EXPECT_TRUE(RunUntil([] { return !DevScreen(); }, 200)) << "Escape again does not leave";
}

INSTANTIATE_TEST_SUITE_P(Shares, EscapeGuardFadingFrameRunTest, testing::Values(0.1f, 0.5f, 0.96f),
                         [](const testing::TestParamInfo<float>& info) {
                             return "Exit" + std::to_string(static_cast<int>(info.param * 100));
                         });

} // namespace
