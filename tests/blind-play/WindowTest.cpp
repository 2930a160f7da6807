// The game's window.
#include "platform/QuitSignals.h"
#include "platform/gl/WindowSystemErrors.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/XServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// A window destroyed under the running game (as a window manager's kill or `xdotool windowclose`
// does it, with no close request) ends the game as a quit does: it exits normally and its save file
// is written. Played under a private X server when one can be started; the handler itself, in a
// child process, asks the loops to end.
namespace {

bool HaveTool(const std::string& name) { return testsupport::RunCommand("command -v " + name).status == 0; }

// The shell lines that start the game on `display` with its data in `data`, destroy its window once
// it runs, and print "exit=N" with the game's exit status ("hung" when it did not end). The game is
// told its video driver: the window-engine tests of this program leave SDL's offscreen driver in the
// environment, under which the game opens no window to destroy.
std::string DestroyWindowScript(const std::string& display, const std::string& data)
{
    return "export DISPLAY=" + display +
           "; cd '" QUENLITH_BINARY_DIR "/content' && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
           data + "' ../quenlith >/dev/null 2>&1 & G=$!; " +
           "for i in $(seq 300); do W=$(xdotool search --name . 2>/dev/null | head -1); [ -n \"$W\" ] && break; "
           "sleep 0.1; done; sleep 4; xdotool windowclose $W; " +
           "for i in $(seq 150); do kill -0 $G 2>/dev/null || break; sleep 0.1; done; " +
           "if kill -0 $G 2>/dev/null; then kill -9 $G; echo hung; fi; wait $G; echo exit=$?";
}

TEST(WindowDestroyedQuitsTest, TheGameEndsNormallyAndSaves)
{
    if (!testsupport::XServer::Available() || !HaveTool("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool here";
    // A build of the tests alone (the sanitizer's) has no game program to run.
    if (!std::filesystem::exists(QUENLITH_BINARY_DIR "/quenlith")) GTEST_SKIP() << "no game program in this build";
    testsupport::TempDir data;
    const testsupport::XServer server;
    ASSERT_TRUE(server.Up()) << server.Problem();
    const testsupport::ToolRun run = testsupport::RunCommand(DestroyWindowScript(server.Name(), data.Str()));
    EXPECT_NE(run.out.find("exit=0"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Quenlith" / "Setting")) << "nothing was saved";
}

TEST(WindowDestroyedQuitsTest, AnErrorOfTheWindowSystemAsksTheLoopsToEnd)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const bool before = platform::QuitRequested();
        platform::gl::OnWindowSystemError(3, 3);
        ::_exit(!before && platform::QuitRequested() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
