// Escape over an open puzzle while a line stands over it, any line (the opening one is gone, its
// buttons stand): the press takes the line away and the puzzle stays; the next press leaves it.
#include "platform/EngineKeys.h"
#include "support/BoilerRoomRun.h"

#include <gtest/gtest.h>

namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;

class EscapeCutsAnyLineRunTest : public testsupport::BoilerRoomRun {
protected:
    bool LineInSight() const { return items->Tip && items->Tip->GetParent(); }
};

TEST_F(EscapeCutsAnyLineRunTest, APressTakesTheLineAndTheNextLeaves)
{
    const auto core = StartPuzzle(*room, "pipespuzzle-test-0");
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return core->GetFrameState() == FrameState::In && !LineInSight(); }, 600))
        << "the opening line never gave way to the buttons";
    RunFrames(30);
    ASSERT_TRUE(core->Host());
    core->Host()->Remark("ValveStuck"); // a line the board says as it is played
    ASSERT_TRUE(RunUntil([&] { return LineInSight(); }, 30)) << "the line never came";
    RunFrames(20);

    PressKey(KeyEscape);
    RunFrames(2);
    EXPECT_EQ(host->GetCore(), core) << "Escape with a line in sight left the puzzle";
    EXPECT_TRUE(RunUntil([&] { return !LineInSight(); }, 60)) << "the line stayed";

    RunFrames(10);
    PressKey(KeyEscape);
    EXPECT_TRUE(RunUntil([&] { return host->GetCore() != core; }, 120)) << "Escape with no line left nothing";
}

} // namespace
