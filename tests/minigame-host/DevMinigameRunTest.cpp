// The developer route in the running program: "DevMinigame" opens the tube puzzle of the demo
// content headless; leaving it goes on to the first screen, skipping it reports its event.
#include "app/DevAttributes.h"
#include "state/ProfileManager.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/MainMenuScreen.h"
#include "support/DevRouteTest.h"

using namespace Minigames;
using namespace Screens;
using namespace State;

namespace {

class DevMinigameRunTest : public testsupport::DevRouteTest {
protected:
    Core::THolder<CDevMinigameScreen> StartPuzzle(const std::string& startText)
    {
        return DevRouteTest::StartPuzzle(startText) ? DevScreen() : nullptr;
    }
    // The frame's buttons with the puzzle at the screen's centre.
    static constexpr float kSkipX = 512 - 186, kExitX = 512 + 186, kButtonY = 384 - 342;
};

TEST_F(DevMinigameRunTest, ThePuzzleFadesInAndItsExitGoesToTheFirstScreen)
{
    DevAttributes()["DevHeldItem"] = "it_key";
    DevAttributes()["DevMinigame"] = "tubepuzzle-devdone-0";
    ASSERT_TRUE(RunToPuzzle());
    Core::THolder<CDevMinigameScreen> screen = DevScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetPlayer()->GetHeldItem(), "it_key");
    EXPECT_EQ(screen->GetUiLayer()->GetName(), L"UI");
    Core::THolder<CMiniGameCoreBase> core = Host(*screen)->GetCore();
    ASSERT_TRUE(core->FrameAnim());
    EXPECT_EQ(core->GameKey(), "tubepuzzle");
    EXPECT_LT(core->GetAlpha(), 0.2f);
    RunFrames(10); // 0.5 s
    EXPECT_GT(core->GetAlpha(), 0.6f);
    RunFrames(30);
    EXPECT_EQ(core->GetAlpha(), 1.0f);
    // The frame comes once the entry line has been read.
    for (int i = 0; i < 150 && core->FrameAnim()->GetWorldAlpha() < 1.0f; ++i)
        RunFrames(1);
    EXPECT_EQ(core->FrameAnim()->GetWorldAlpha(), 1.0f);
    Click(kExitX, kButtonY);
    RunFrames(30);
    EXPECT_TRUE(core->IsClosed());
    EXPECT_FALSE(Logged("minigame finished: "));
    for (int i = 0; i < 100 && !Core::DynamicCast<CMainMenuScreen>(Core::UI::CScreenManager::Instance().GetTopScreen());
         ++i)
        RunFrames(1);
    EXPECT_TRUE(Core::DynamicCast<CMainMenuScreen>(Core::UI::CScreenManager::Instance().GetTopScreen()));
}

TEST_F(DevMinigameRunTest, SkippingAfterTheRechargeReportsTheEvent)
{
    Core::THolder<CDevMinigameScreen> screen = StartPuzzle("tubepuzzle-devdone-0");
    ASSERT_TRUE(screen);
    Core::THolder<CMiniGameCoreBase> core = Host(*screen)->GetCore();
    RunFrames(820); // 41 s
    Click(kSkipX, kButtonY);
    for (int i = 0; i < 400 && !Logged("minigame finished: devdone"); ++i)
        RunFrames(1);
    EXPECT_TRUE(Logged("minigame finished: devdone"));
    RunFrames(40); // the skipped puzzle fades out at once, over 0.7 s
    EXPECT_TRUE(core->IsClosed());
    const GameStateRecord& state = CProfileManager::Instance().GetCurrentProfile().gameState;
    EXPECT_EQ(state.minigameOpen, 0);
    ASSERT_NE(state.minigames.find("tubepuzzle"), state.minigames.end());
    // Spent: the recharge stops within the frame that crosses zero.
    EXPECT_NEAR(state.minigames.find("tubepuzzle")->second.skipSeconds, 0.0f, kFrame);
}

} // namespace
