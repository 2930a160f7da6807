// A cut scene a room's script starts (the screwdriver taken in chapter 6's smoke room), the program
// ended while it plays (as a window closed from outside ends it): at the next start Play brings the
// cut scene back from its start; once it has played to its end, the next Play goes to the room.
#include "support/GameRunKit.h"

#include <gtest/gtest.h>

namespace {

using namespace Screens;

class RoomCutSceneOwedAfterCloseRunTest : public gamescreentest::GameRunTest {
protected:
    // Ended as at a close, started again with the save kept, on the title.
    void Restart()
    {
        EndAndStartAfresh(testsupport::kDemoContent, true);
        StartProgram();
    }
    // Play on the title: the screen that comes first (a cut scene or the room).
    bool PlayBringsTheCutScene()
    {
        ClickAt(kPlayX, kPlayY);
        RunUntil([] { return TopAs<CCutSceneScreen>() || TopAs<CGameScreen>(); });
        return bool(TopAs<CCutSceneScreen>());
    }
};

TEST_F(RoomCutSceneOwedAfterCloseRunTest, PlayBringsItBackUntilItHasEnded)
{
    const Core::THolder<CGameScreen> room = PlayRoom("SmokeRoom", 6);
    ASSERT_TRUE(room);
    room->ChangeLocation("CutScene0606", true); // as the script does when the screwdriver is taken
    ASSERT_TRUE(RunUntilTop<CCutSceneScreen>()) << "the cut scene did not start";
    RunFrames(10);

    Restart();
    ASSERT_TRUE(PlayBringsTheCutScene()) << "closed during the cut scene, Play went on without it";
    EXPECT_EQ(CurrentCutSceneName(), "CutScene0606");
    SkipCutScenes();
    ASSERT_TRUE(RunUntilTop<CGameScreen>()) << "the cut scene did not lead to the room";
    EXPECT_EQ(Profile().location, "SmokeRoom");

    Restart();
    EXPECT_FALSE(PlayBringsTheCutScene()) << "the cut scene played to its end came again";
}

} // namespace
