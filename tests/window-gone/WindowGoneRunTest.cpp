// The game's window destroyed from outside (as `xdotool windowclose` does, by XDestroyWindow) in a
// puzzle, in the room, and after the window was hidden and shown: the game draws nothing more into
// it, stores and saves as a quit does, and ends with status 0 at once, with no crash report. The
// real program runs under an X server of its own.
#include "support/GameUnderXvfb.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct GoneCase {
    const char* name;
    const char* devAttribute; // what the developer route opens
    const char* value;
    bool hideAndShow; // unmapped and mapped again before the destroy
};

const GoneCase kGoneCases[] = {
    {"Puzzle", "DevMinigame", "pipespuzzle-devdone-0", false},
    // A cut scene the game does not know goes on to the room at once.
    {"Room", "DevCutScene", "NoSuchCutScene", false},
    {"RoomAfterHideAndShow", "DevCutScene", "NoSuchCutScene", true},
};

class WindowDestroyedFromOutside : public testing::TestWithParam<GoneCase> {};

TEST_P(WindowDestroyedFromOutside, TheGameSavesAndEndsWithStatusZero)
{
    const GoneCase& c = GetParam();
    if (!testsupport::CanRunGameUnderXvfb()) GTEST_SKIP() << "no Xvfb or no game program here";
    testsupport::TempDir dir;
    testsupport::GameUnderXvfb game(dir, std::string("<attributes><a name=\"") + c.devAttribute + "\" value=\"" +
                                             c.value + "\"/></attributes>");
    ASSERT_TRUE(game.Server().Up()) << game.Server().Problem();
    ASSERT_TRUE(game.AwaitFrames(40)) << game.Said();
    ASSERT_TRUE(game.FindWindow()) << game.Said();
    if (c.hideAndShow) {
        game.UnmapWindow();
        ASSERT_TRUE(game.AwaitFrames(game.Frames() + 5)) << game.Said();
        game.MapWindow();
        ASSERT_TRUE(game.AwaitFrames(game.Frames() + 5)) << game.Said();
    }
    // Whatever the start saved goes: the file found afterwards is the close's own.
    std::filesystem::remove(game.SaveFile());
    const Clock::time_point destroyed = Clock::now();
    game.DestroyWindow();
    // A bound that tells a hang from a close, with room for a machine loaded by parallel runs (a
    // close takes well under a second alone, over three under a load of 16 on 8 cores).
    constexpr int kEndLimit = 10;
    const int status = game.AwaitEnd(std::chrono::seconds(kEndLimit));
    const double seconds = std::chrono::duration<double>(Clock::now() - destroyed).count();
    EXPECT_EQ(status, 0) << "ended after " << seconds << " s\n" << game.Said();
    EXPECT_LT(seconds, kEndLimit);
    EXPECT_TRUE(std::filesystem::exists(game.SaveFile())) << game.Said();
    EXPECT_TRUE(game.CrashReports().empty()) << game.CrashReports().front();
}

INSTANTIATE_TEST_SUITE_P(Closes, WindowDestroyedFromOutside, testing::ValuesIn(kGoneCases),
                         [](const testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

} // namespace
