// A player closes the window in the middle of a search, starts the game again, clicks past the
// splash and presses Play the moment the title comes, while it still fades in: the press is kept
// and leads back to the room within a few seconds, as a later press does.
#include "support/ScreenRunTest.h"

#include "platform/EngineKeys.h"

#include <gtest/gtest.h>

namespace {

// Ends any single run of frames after this many, so a run that would never end fails at once.
constexpr int kRunGuard = 400;

int& FramesThisRun()
{
    static int frames = 0;
    return frames;
}

class PlayOnTheTitlesFirstFrameRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<int> {
protected:
    // Into the first room, then the window closed and the program started again over the same
    // per-user folder; the splash clicked away, up to the frame the title first shows on top.
    bool RestartFromTheRoomToTheTitle()
    {
        StartProgram();
        Profile().pendingDialogId.clear();
        const auto room = PressPlay();
        if (!room || !room->GetPlayer()) return false;
        RunFrames(20);
        RestartEngine();
        StartApplication();
        RunFrames(5);
        ClickAt(kPlayX, kPlayY);
        return RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }, 2000);
    }

    // The frames that RunFrames ran, the run ended after the guard's count.
    int CountedRun(int frames)
    {
        FramesThisRun() = 0;
        engine->System_SetStateFunc(FrameFunc, [] {
            if (++FramesThisRun() > kRunGuard) return true;
            return Application::Instance().Frame();
        });
        RunFrames(frames);
        engine->System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
        return FramesThisRun();
    }
};

TEST_P(PlayOnTheTitlesFirstFrameRunTest, ThePressLeadsBackToTheRoom)
{
    ASSERT_TRUE(RestartFromTheRoomToTheTitle());
    // No frames asked runs none: the press below falls on the title's first frame.
    ASSERT_EQ(CountedRun(GetParam()), GetParam());
    Pointer(kPlayX, kPlayY, 2);
    Pointer(kPlayX, kPlayY, 1, true);
    Pointer(kPlayX, kPlayY, 1, false, true);
    // 4 s of frames: the room, or the opening cut scene of a scene not yet seen.
    EXPECT_TRUE(RunUntil([] { return TopAs<Screens::CGameScreen>() || TopAs<Screens::CCutSceneScreen>(); }, 80))
        << "the press on Play led nowhere";
}

INSTANTIATE_TEST_SUITE_P(Frames, PlayOnTheTitlesFirstFrameRunTest, testing::Values(0, 1, 3),
                         [](const auto& info) { return "After" + std::to_string(info.param) + "Frames"; });

} // namespace
