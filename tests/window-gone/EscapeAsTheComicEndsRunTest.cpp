// Escape pressed while a chapter's title page, ended by itself, fades into the room: the press was
// meant for the comic, so it opens nothing over the room coming in. Once the room stands (its first
// dialog line has stood its second), Escape opens its in-game menu as ever.
#include "game/screens/MenuScreen.h"
#include "support/EscapeRun.h"

#include <gtest/gtest.h>

namespace {

using namespace Screens;

class EscapeAsTheComicEndsRunTest : public gamescreentest::EscapeRunTest {
protected:
    static bool Changing() { return !TransitionQueue().GetRunningActions().empty(); }

    // The title page played to its end by itself, then the change into the room run to its end, with
    // one Escape `pressAt` frames after the room came on top (none when negative): the frames the
    // room took to come in whole.
    int FadeInFrames(int pressAt)
    {
        if (!OpenCutScene("CutScene1")) return -1;
        Settle();
        if (!RunUntil(Changing, 400)) return -1;
        if (!RunUntil([] { return bool(TopAs<CGameScreen>()); }, 200)) return -1;
        int frames = 0;
        for (; Changing() && frames < 200; ++frames) {
            if (frames == pressAt)
                PressKey(KeyEscape);
            else
                RunFrames(1);
        }
        return frames;
    }
};

TEST_F(EscapeAsTheComicEndsRunTest, APressDuringTheFadeIntoTheRoomOpensNoMenu)
{
    // How long the room fades in, then again with one press at each frame of that fade.
    const int fade = FadeInFrames(-1);
    ASSERT_GT(fade, 4);
    EndAndStartAfresh(testsupport::kDemoContent, false);
    for (int at = 0; at < fade; ++at) {
        SCOPED_TRACE("pressed " + std::to_string(at) + " frames into the fade");
        ASSERT_EQ(FadeInFrames(at), fade);
        RunFrames(20);
        EXPECT_TRUE(TopAs<CGameScreen>()) << "a press during the change opened something over the room";
        EXPECT_FALSE(TopAs<CMenuScreen>());
        EndAndStartAfresh(testsupport::kDemoContent, false);
    }
    OpenCutScene("CutScene1");
    Settle();
    ASSERT_TRUE(RunUntil(Changing, 400));
    Settle();
    ASSERT_TRUE(RunUntil([] {
        const auto room = TopAs<CGameScreen>();
        return room && !room->FirstDialogLineStanding();
    }));
    Escape();
    EXPECT_TRUE(TopAs<CMenuScreen>()) << "Escape in the room that stands opens no menu";
}

} // namespace
