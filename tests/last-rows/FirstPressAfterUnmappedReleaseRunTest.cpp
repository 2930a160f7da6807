// A drag still held as the window is unmapped, its button let go while the window is away (the
// release goes to no window of the game's), then the window mapped and focused again: the player's
// next press reaches the game, as the fresh drag on the safe's ring after such a focus loss must.
// The real program runs under an X server of its own, driven by real X input as a player's; the
// press tried is a click on the room's Menu button, whose menu names itself as the top screen.
#include "support/GameUnderXvfb.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace {

constexpr char kRoom[] = "N5Anims17CGameScreenLayoutE";
constexpr char kPause[] = "N5Anims18CPauseScreenLayoutE";
constexpr char kMenu[] = "N5Anims17CMenuScreenLayoutE";
constexpr int kMenuX = 70, kMenuY = 736; // the room's Menu button

void Rest(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(FirstPressAfterUnmappedRelease, ReachesTheGame)
{
    if (!testsupport::CanRunGameUnderXvfb()) GTEST_SKIP() << "no Xvfb or no game program here";
    testsupport::TempDir dir;
    // A cut scene the game does not know goes on to the room at once.
    testsupport::GameUnderXvfb game(dir, "<attributes><a name=\"DevCutScene\" value=\"NoSuchCutScene\"/></attributes>");
    ASSERT_TRUE(game.Server().Up()) << game.Server().Problem();
    ASSERT_TRUE(game.AwaitScreen(kRoom, 1)) << game.Said();
    ASSERT_TRUE(game.AwaitFrames(game.Frames() + 20)) << game.Said();
    ASSERT_TRUE(game.FindWindow()) << game.Said();
    if (!game.PointerTo(600, 600)) GTEST_SKIP() << "no X test extension here";

    // A drag on the room's ground, held as the window goes.
    game.LeftButton(true);
    ASSERT_TRUE(game.AwaitFrames(game.Frames() + 3)) << game.Said();
    game.PointerTo(620, 610);
    ASSERT_TRUE(game.AwaitFrames(game.Frames() + 3)) << game.Said();
    game.UnmapWindow();
    ASSERT_TRUE(game.AwaitScreen(kPause, 1)) << game.Said();
    game.LeftButton(false);
    Rest(200);
    game.MapWindow();
    Rest(200);
    game.FocusWindow();
    ASSERT_TRUE(game.AwaitScreen(kRoom, 2)) << game.Said();
    ASSERT_TRUE(game.AwaitFrames(game.Frames() + 5)) << game.Said();

    game.PointerTo(kMenuX, kMenuY);
    ASSERT_TRUE(game.AwaitFrames(game.Frames() + 3)) << game.Said();
    game.LeftButton(true);
    ASSERT_TRUE(game.AwaitFrames(game.Frames() + 3)) << game.Said();
    game.LeftButton(false);
    EXPECT_TRUE(game.AwaitScreen(kMenu, 1)) << "the click on Menu was lost\n" << game.Said();
}

} // namespace
