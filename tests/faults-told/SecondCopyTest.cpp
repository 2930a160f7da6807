// A second copy of the game started beside a running one says so and fails, and leaves the
// engine and the save untouched.
#include "support/ShellFixture.h"
#include "app/ProgramEntry.h"
#include "platform/SingleInstance.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Both tests call RunProgram with a lock folder inside the fixture's own folder; they differ in
// whether a lock is already held there. Each then compares the exit code, the text on stderr and
// what the engine recorded.
class SecondCopyTest : public ShellFixture {};

TEST_F(SecondCopyTest, SaysTheGameAlreadyRunsAndEndsWithAFailure)
{
    const std::string lockFolder = m_dir.Str() + "/lock";
    // A named local, so the lock object outlives the RunProgram call below; both must be given the
    // same folder for the second copy to meet the first.
    platform::SingleInstanceLock first("Quenlith", lockFolder);
    ASSERT_EQ(first.GetState(), platform::SingleInstanceLock::State::Held);
    testing::internal::CaptureStderr();
    const int code = RunProgram(lockFolder.c_str());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_EQ(said, "Quenlith is already running: this copy ends.\n");
    const std::vector<std::string> events = engine->Events();
    EXPECT_EQ(std::find(events.begin(), events.end(), "Initiate"), events.end());
    EXPECT_EQ(engine->FramesRun(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "data" / "Quenlith" / "Setting"));
}

TEST_F(SecondCopyTest, TheFirstCopyRunsAsBeforeAndSaysNothing)
{
    // The same 2 is expected of FramesRun below, which shows that the run went to its limit.
    engine->SetFrameLimit(2);
    testing::internal::CaptureStderr();
    const int code = RunProgram((m_dir.Str() + "/lock").c_str());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(said.find("already running"), std::string::npos);
    EXPECT_EQ(engine->FramesRun(), 2);
}

} // namespace
