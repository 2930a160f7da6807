// A start that opens no window ends with status 1 within moments, with one line on stderr that says
// why, and leaves no lock file: with no display at all (DISPLAY unset, or naming one where no server
// runs, and no video system asked for) the README's line; with a video system asked for by name
// that cannot start there, SDL's own reason. And a start right after the last run's window was
// destroyed from outside is never turned away while the server runs.
#include "support/ClaimedDisplay.h"
#include "support/GameUnderXvfb.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/XServer.h"
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Clock = std::chrono::steady_clock;

struct FailedStartCase {
    const char* name;
    const char* driver; // SDL_VIDEODRIVER, or null for none
    bool unset;         // DISPLAY unset; else a display no server holds
    const char* line;   // what stderr says, from its start
};

const FailedStartCase kFailedStarts[] = {
    {"NoDisplay", nullptr, true, "Quenlith: no display (set DISPLAY to a running X server)\n"},
    {"NoServer", nullptr, false, "Quenlith: no display (set DISPLAY to a running X server)\n"},
    {"X11NoDisplay", "x11", true, "Quenlith: the video system did not start: "},
    {"X11NoServer", "x11", false, "Quenlith: the video system did not start: "},
};

class FailedStart : public testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedStart, SaysWhyEndsWithStatusOneAndLeavesNoLock)
{
    const FailedStartCase& c = GetParam();
    if (!std::filesystem::exists(QUENLITH_BINARY_DIR "/quenlith")) GTEST_SKIP() << "no game program in this build";
    testsupport::TempDir data;
    const testsupport::ClaimedDisplay serverless(false);
    ASSERT_GE(serverless.Number(), 0);
    const std::string driver = c.driver ? std::string(" SDL_VIDEODRIVER=") + c.driver : "";
    const std::string display = c.unset ? " -u DISPLAY" : " DISPLAY=:" + std::to_string(serverless.Number());
    const Clock::time_point start = Clock::now();
    const testsupport::ToolRun run = testsupport::RunCommand(
        "cd '" QUENLITH_BINARY_DIR "/content' && env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY" + display + driver +
        " SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + data.Str() + "' timeout -s KILL 10 ../quenlith 2>'" + data.Str() +
        "/said' >/dev/null; echo exit=$?");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::ifstream in(data.Path() / "said");
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(run.out.find("exit=1\n"), std::string::npos) << run.out << said;
    EXPECT_LT(seconds, 5.0);
    const std::size_t at = said.find(c.line);
    ASSERT_NE(at, std::string::npos) << said;
    // The reason follows on the same line: SDL's words, then what was asked for.
    const std::size_t end = said.find('\n', at);
    if (c.driver) {
        const std::string line = said.substr(at, end - at);
        EXPECT_NE(line.find(std::string(" (SDL_VIDEODRIVER=") + c.driver), std::string::npos) << line;
        EXPECT_GT(line.find(" (SDL_VIDEODRIVER="), std::string(c.line).size()) << "no reason of SDL's: " << line;
    }
    EXPECT_EQ(said.find("Quenlith: ", end), std::string::npos) << "more than one line of ours:\n" << said;
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Quenlith" / "Quenlith.lock"));
}

INSTANTIATE_TEST_SUITE_P(Starts, FailedStart, testing::ValuesIn(kFailedStarts),
                         [](const testing::TestParamInfo<FailedStartCase>& info) {
                             return std::string(info.param.name);
                         });

// Starts one after another on one server, each right after the last one's window was destroyed
// from outside: every one opens its window.
TEST(StartAfterDestroyedWindow, NoStartIsTurnedAwayWhileTheServerRuns)
{
    if (!testsupport::CanRunGameUnderXvfb()) GTEST_SKIP() << "no Xvfb or no game program here";
    const testsupport::XServer server;
    ASSERT_TRUE(server.Up()) << server.Problem();
    // A cut scene the game does not know goes on to the room at once.
    const std::string room = "<attributes><a name=\"DevCutScene\" value=\"NoSuchCutScene\"/></attributes>";
    // The second start comes right after the first one's window went (each takes some 5 s loaded).
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        testsupport::TempDir dir;
        testsupport::GameUnderXvfb game(dir, room, server);
        ASSERT_TRUE(game.AwaitFrames(10)) << game.Said();
        ASSERT_TRUE(game.FindWindow()) << game.Said();
        game.DestroyWindow();
        EXPECT_EQ(game.AwaitEnd(std::chrono::seconds(5)), 0) << game.Said();
    }
}

} // namespace
