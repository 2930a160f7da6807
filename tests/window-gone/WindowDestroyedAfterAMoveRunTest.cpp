// The game's window destroyed from outside (as a window manager's close or `xdotool windowclose`
// does) right after a player's move, on each kind of screen: the program ends with status 0 within
// 3 s, leaves no crash report, and the save holds the board as it stands once the move has ended.
// The real program runs under its own Xvfb, driven by real X input; the cases are a share of
// tools/measure/window-gone-sweep.sh's table (which runs them all, with repeats), each kind of
// screen once and the delays (0, 1 or 6 of the game's frames after the move, after the window was
// hidden and shown again, or with a drag still held) spread over them. The script runs once per case,
// on an X server it starts as tests/support/XServer does (Xvfb -displayfd, its own lock checked).
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

struct SweepCase {
    const char* screen; // as the script names it
    const char* delay;  // 0, 1, 6, hide or held
};

const SweepCase kSweepCases[] = {
    {"mail rack", "6"}, {"room", "hide"},  {"close-up lock", "1"}, {"in-game menu", "0"}, {"dialog", "6"},
    {"cut scene", "0"}, {"title", "hide"}, {"name editor", "1"},   {"ships", "held"},
};

// A case's row of the script's table.
struct Row {
    std::string status, seconds, crash, kept;
    std::string said; // the whole table and totals
};

bool HaveTool(const std::string& name) { return testsupport::RunCommand("command -v " + name).status == 0; }

const std::string& SkipReason()
{
    static const std::string reason = []() -> std::string {
        if (!HaveTool("Xvfb") || !HaveTool("cc")) return "no Xvfb or C compiler here";
        // A build of the tests alone (the sanitizer's) has no game program to run.
        if (!std::filesystem::exists(QUENLITH_BINARY_DIR "/quenlith") ||
            !std::filesystem::exists(QUENLITH_BINARY_DIR "/tools/save_board"))
            return "no game program in this build";
        return "";
    }();
    return reason;
}

// Runs the script for one case. Its seeds and reference saves stay in a folder of this process's
// for the next cases (the room's seed, played through the opening, serves four screens).
Row RunCase(const SweepCase& c)
{
    static const testsupport::TempDir work;
    std::string screen = c.screen;
    for (char& ch : screen)
        if (ch == ' ') ch = '_';
    const testsupport::ToolRun run = testsupport::RunCommand(
        "SWEEP_JOBS=1 SWEEP_WORK='" + work.Str() + "' SWEEP_CASES='" + screen + ":" + c.delay +
        "' bash '" QUENLITH_SOURCE_DIR "/tools/measure/window-gone-sweep.sh' '" QUENLITH_BINARY_DIR "'");
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // "screen  delay status secs crash kept..." in columns of 15, 6, 8, 7 and 7.
        if (line.size() < 43) continue;
        auto field = [&](std::size_t at, std::size_t width) {
            std::string f = line.substr(at, width);
            f.erase(f.find_last_not_of(' ') + 1);
            return f;
        };
        if (field(0, 15) == c.screen && field(15, 6) == c.delay)
            return {field(21, 8), field(29, 7), field(36, 7), line.substr(43), run.out};
    }
    return {"no row", "-", "-", "-", run.out};
}

class WindowDestroyedAfterAMove : public testing::TestWithParam<SweepCase> {};

TEST_P(WindowDestroyedAfterAMove, EndsAtOnceWithStatusZeroAndKeepsTheBoard)
{
    if (!SkipReason().empty()) GTEST_SKIP() << SkipReason();
    const Row row = RunCase(GetParam());
    EXPECT_EQ(row.status, "0") << row.said;
    EXPECT_LE(std::stod(row.seconds == "-" ? "99" : row.seconds), 3.0) << row.said;
    EXPECT_EQ(row.crash, "no") << row.said;
    EXPECT_EQ(row.kept.substr(0, 3), "yes") << row.said;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowDestroyedAfterAMove, testing::ValuesIn(kSweepCases),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                             std::string name = std::string(info.param.screen) + "_" + info.param.delay;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
