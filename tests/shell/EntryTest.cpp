/*
 * Runs the program entry against the headless engine and judges it by the recorded events and the
 * frame count. One test follows a normal run from configuration to shutdown; another takes the
 * instance lock first, so the run must end before it configures anything. The last uses the lock
 * alone, with a symbolic link in the place of its file.
 */
#include "support/ShellFixture.h"
#include "app/ProgramEntry.h"
#include "platform/SingleInstance.h"
#include <algorithm>
#include <fstream>

namespace {

class EntryTest : public ShellFixture {};

// Keeps the order of the events but drops other kinds, so extra engine calls between two settings
// do not upset the comparison.
std::vector<std::string> StateEvents(const std::vector<std::string>& events)
{
    std::vector<std::string> states;
    for (const std::string& e : events)
        if (e.rfind("SetState", 0) == 0 || e == "Initiate" || e == "Shutdown") states.push_back(e);
    return states;
}

TEST_F(EntryTest, ConfiguresTheEngineInOrderThenRunsAndShutsDown)
{
    // The limit must be set before the run, because RunProgram returns only after its frame loop
    // has ended.
    engine->SetFrameLimit(5);
    EXPECT_EQ(RunProgram((m_dir.Str() + "/lock").c_str()), 0);
    std::vector<std::string> states = StateEvents(engine->Events());
    const std::vector<std::string> expected = {
        "SetStateBool 4 0", "SetStateBool 7 0",     "SetStateString 400 101", "SetStateString 403 Game.log",
        "SetStateFunc 100", "SetStateFunc 101",     "SetStateFunc 103",       "SetStateFunc 102",
        "SetStateFunc 105", "SetStateFunc 106",     "SetStateFunc 107",       "SetStateString 401 Quenlith",
        "SetStateBool 1 1", "SetStateInt 300 1024", "SetStateInt 301 768",    "SetStateInt 302 32",
        "SetStateBool 6 0", "SetStateBool 2 0",     "SetStateBool 9 1",       "Initiate"};
    // Guards the iterator arithmetic below, which would run past the end of a shorter list.
    ASSERT_GE(states.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + expected.size()), expected);
    EXPECT_EQ(states.back(), "Shutdown");
    EXPECT_EQ(engine->FramesRun(), 5);
    // Shutdown saved the profiles.
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "data" / "Quenlith" / "Setting"));
}

TEST_F(EntryTest, ASecondCopyEndsAtOnceWithoutTouchingTheEngine)
{
    const std::string lockFolder = m_dir.Str() + "/lock";
    // This lock lives until the end of the test and uses the same name and folder as the run, so
    // the two must collide.
    platform::SingleInstanceLock first("Quenlith", lockFolder);
    ASSERT_FALSE(first.AnotherRunning());
    EXPECT_NE(RunProgram(lockFolder.c_str()), 0);
    EXPECT_TRUE(StateEvents(engine->Events()).empty());
    EXPECT_EQ(engine->FramesRun(), 0);
}

TEST(SingleInstanceLock, RefusesToFollowALinkPlantedAsTheLockFile)
{
    testsupport::TempDir dir;
    dir.Write("target", "keep");
    // The link bears the file name that the lock derives from its own name. Opening through it for
    // writing could alter the target, so the target's text is read back afterwards.
    std::filesystem::create_symlink(dir.Path() / "target", dir.Path() / "Quenlith.lock");
    platform::SingleInstanceLock lock("Quenlith", dir.Str());
    EXPECT_FALSE(lock.AnotherRunning());
    std::ifstream in(dir.Path() / "target");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}

} // namespace
