// A returning player's first press on Play acts, whenever it falls once the button shows: while
// the menu still fades in after the loading bar, or just after.
#include "game/screens/LoadingScreen.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

class PlayPressAfterRestartTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<int> {
protected:
    // A first start that names the player, closed, then the program started again up to the frame
    // on which the menu first shows on top (as a player sees the title come).
    bool RestartToTheMenu()
    {
        StartProgram();
        RestartEngine();
        StartApplication();
        return RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }, 2000);
    }
};

TEST_P(PlayPressAfterRestartTest, TheFirstPressOnPlayActs)
{
    ASSERT_TRUE(RestartToTheMenu());
    if (GetParam() > 0) RunFrames(GetParam()); // no frames asked runs without end
    Pointer(kPlayX, kPlayY, 2);
    Pointer(kPlayX, kPlayY, 1, true);
    Pointer(kPlayX, kPlayY, 1, false, true);
    EXPECT_TRUE(RunUntil([] { return TopAs<Screens::CCutSceneScreen>() || TopAs<Screens::CGameScreen>(); }, 200))
        << "the press was lost";
}

INSTANTIATE_TEST_SUITE_P(Frames, PlayPressAfterRestartTest, testing::Values(0, 1, 2, 4, 6, 8, 10, 14, 20, 30),
                         [](const auto& info) { return "After" + std::to_string(info.param) + "Frames"; });

} // namespace
