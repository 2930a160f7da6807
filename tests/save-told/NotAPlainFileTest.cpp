// A save file or backup that is a pipe is no save: reading it must neither wait for a writer (the
// game would hang at start-up) nor take it for the player's profiles, and nothing replaces it.
#include "support/RecoveryFixture.h"
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace State;

namespace {

class NotAPlainFile : public RecoveryTest {
protected:
    // Runs the start-up's reading and two saves in a child process: 0 when it ended in time with
    // what it should have told; anything else is the failure.
    int LoadAndSaveInAChild(bool toldAtStart)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            Manager().Load();
            const bool told = bool(Manager().TakeSaveFailureMessage());
            Manager().Save();
            Manager().GetCurrentProfile().chapter += 1;
            Manager().Save();
            ::_exit(told == toldAtStart ? 0 : 3);
        }
        for (int waited = 0; waited < 100; ++waited) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return 5; // still waiting on the pipe after 5 s
    }
};

TEST_F(NotAPlainFile, APipeAsTheSaveFileIsToldAndLeftWithoutWaiting)
{
    std::filesystem::create_directories(SaveFolder());
    ASSERT_EQ(::mkfifo(SettingFile().c_str(), 0600), 0);
    EXPECT_EQ(LoadAndSaveInAChild(true), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(SettingFile()));
}

TEST_F(NotAPlainFile, APipeAsTheBackupIsLeftAndSavingGoesOn)
{
    std::filesystem::create_directories(SaveFolder());
    WriteFile(SettingFile(), SaveFileImage(Players({L"Ann"}), L"Ann"));
    ASSERT_EQ(::mkfifo(Backup().c_str(), 0600), 0);
    EXPECT_EQ(LoadAndSaveInAChild(false), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(Backup()));
    EXPECT_EQ(ReadSaveImage(ReadFile(SettingFile())).profiles[L"Ann"].chapter, 2);
}

} // namespace
