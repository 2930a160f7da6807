/*
 * Tests the application's own decisions: starting, pausing on focus loss, asking before exit,
 * cheat keys and shutdown. Application::Frame is the main probe, as it returns true once the
 * program should end, which happens when no screen is left. The application, the screen manager
 * and the profile manager are shared instances, so a test starts the application first and then
 * reads the effects of a call from them. RequestExit brings the application to the point where an
 * exit dialog may be open.
 */
#include "support/ShellFixture.h"
#include "state/CheatClass.h"
#include "state/ProfileManager.h"
#include "anims/controls/Cursors.h"
#include "core2/Device.h"
#include "core2/GameSound.h"
#include "core2/Scene.h"
#include "core2/InputManager.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/PauseScreen.h"

using namespace Screens;
using namespace State;

using Core::UI::CScreenManager;

namespace {

class ApplicationTest : public ShellFixture {
protected:
    // Pictures on the device's overlay scene that belong to a game cursor.
    static std::size_t CursorPicturesOnOverlay()
    {
        std::size_t count = 0;
        // A picture on the overlay is recognised by its parent container, so this counts pictures,
        // not cursors. The two agree because the game cursor has one child.
        for (const auto& drawable : Core::CDevice::Instance().GetOverlay()->GetDrawables())
            count += Core::DynamicCast<Anims::CCursor>(Core::ParentContainerOf(*drawable)) ? 1 : 0;
        return count;
    }

    // The running application after a close request with the profile's confirmation flag as given.
    Core::THolder<CConfirmScreen> RequestExit(bool confirm)
    {
        // The frames let a screen open first, since without one the request skips the dialog. The
        // result is null if no dialog was opened.
        StartApplication();
        RunFrames(2);
        CProfileManager::Instance().GetCurrentProfile().confirmExit = confirm ? 1 : 0;
        Application::Instance().OnExitRequest();
        return Core::DynamicCast<CConfirmScreen>(Application::Instance().GetExitConfirm());
    }
};

TEST_F(ApplicationTest, StartsWithTheSplashScreenAndAHiddenOverlay)
{
    StartApplication();
    Application& app = Application::Instance();
    ASSERT_TRUE(app.GetDebugOverlay());
    EXPECT_FALSE(app.IsDebugOverlayVisible());
    RunFrames(3);
    ASSERT_FALSE(CScreenManager::Instance().IsEmpty());
    EXPECT_TRUE(Core::DynamicCast<CLoadingScreen>(CScreenManager::Instance().GetTopScreen()))
        << "no splash pictures: the loading screen follows at once";
    EXPECT_FALSE(app.Frame());
}

TEST_F(ApplicationTest, TheCustomCursorOptionInstallsTheGameCursor)
{
    StartApplication();
    // Switched on twice on purpose: the second cursor must replace the first and not leave its
    // picture on the overlay.
    CProfileManager::Instance().SetCustomCursor(true);
    CProfileManager::Instance().SetCustomCursor(true);
    // Only the one cursor is drawn on the overlay, whatever was installed before.
    EXPECT_EQ(CursorPicturesOnOverlay(), 1u);
    auto cursor = Core::DynamicCast<Anims::CCursor>(Core::Input::GetInputManager().GetCursor());
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->GetName().empty());
    EXPECT_EQ(cursor->GetAssetName(), L"Cursor");
    ASSERT_EQ(cursor->GetChildCount(), 1u);
    EXPECT_EQ(cursor->GetLayer(), 1000000);
    CProfileManager::Instance().SetCustomCursor(false);
    EXPECT_FALSE(Core::Input::GetInputManager().GetCursor());
    EXPECT_EQ(CursorPicturesOnOverlay(), 0u);
}

TEST_F(ApplicationTest, TheFrameReportsTheEndWhenNoScreenIsLeft)
{
    StartApplication();
    RunFrames(2);
    // With the screens gone, the next frame has nothing to run and tells the loop to stop.
    CScreenManager::Instance().CloseAll();
    EXPECT_TRUE(Application::Instance().Frame());
}

TEST_F(ApplicationTest, FocusLossPausesUntilTheEndOfTheFirstFrameAfterTheGain)
{
    StartApplication();
    RunFrames(2);
    Application& app = Application::Instance();
    // Losing the focus pauses the application and the sound together and opens the pause screen.
    app.OnFocusLost();
    EXPECT_TRUE(app.IsPaused());
    EXPECT_TRUE(Core::GetGameSound().IsPaused());
    auto pause = app.GetPauseScreen();
    ASSERT_TRUE(pause);
    // A second loss keeps the one pause screen.
    app.OnFocusLost();
    EXPECT_EQ(app.GetPauseScreen(), pause);

    app.OnFocusGained();
    // The sound comes back at once, but the application stays paused until one more frame has run.
    EXPECT_TRUE(app.IsPaused());
    EXPECT_TRUE(app.IsResumePending());
    EXPECT_FALSE(Core::GetGameSound().IsPaused());
    // The application lets go of the pause screen here while that screen is still fading; the
    // test's own holder keeps it for the comparison below.
    EXPECT_FALSE(app.GetPauseScreen());
    app.Frame();
    EXPECT_FALSE(app.IsPaused());
    // The pause screen leaves by its own fade, then closes.
    for (int i = 0; i < 20; ++i)
        app.Frame();
    for (const auto& screen : CScreenManager::Instance().GetScreens())
        EXPECT_NE(screen, Core::THolder<Core::UI::CScreenBase>(pause));
}

TEST_F(ApplicationTest, ExitRequestWithoutTheFlagClosesEverythingAtOnce)
{
    // No dialog is returned, and the screens are already closed when the next frame runs.
    EXPECT_FALSE(RequestExit(false));
    EXPECT_TRUE(Application::Instance().Frame());
}

TEST_F(ApplicationTest, ExitRequestWithTheFlagAsksAndTheTickedBoxClearsIt)
{
    auto dialog = RequestExit(true);
    Application& app = Application::Instance();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(dialog->GetLayer(), 2000000);
    EXPECT_EQ(dialog->GetMessageLabel()->GetText(), L"Leave the ship?");
    ASSERT_TRUE(dialog->GetCheckBox());
    EXPECT_FALSE(dialog->GetCheckBox()->IsChecked());
    // A second request while it is open is ignored.
    app.OnExitRequest();
    EXPECT_EQ(app.GetExitConfirm(), Core::THolder<Core::UI::CControlBase>(dialog));

    dialog->GetCheckBox()->SetChecked(true);
    // The answer is set before Close because closing acts on it directly: the checks below pass
    // without a frame in between.
    dialog->SetResult(Core::UI::DialogResult::No);
    dialog->Close(false);
    EXPECT_FALSE(app.GetExitConfirm());
    EXPECT_FALSE(app.IsPaused());
    // The ticked box counts even though the answer was No.
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 0);
    EXPECT_FALSE(app.Frame());
    // Now the next request ends the program without asking.
    app.OnExitRequest();
    EXPECT_TRUE(app.Frame());
}

TEST_F(ApplicationTest, AnsweringYesClosesEveryScreen)
{
    auto dialog = RequestExit(true);
    Application& app = Application::Instance();
    ASSERT_TRUE(dialog);
    dialog->SetResult(Core::UI::DialogResult::Yes);
    dialog->Close(false);
    EXPECT_TRUE(app.Frame());
    // The box was not ticked, so the flag stays as it was.
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 1);
}

TEST_F(ApplicationTest, FocusGainedWhileConfirmingRemovesThePauseScreenAtOnce)
{
    // The open dialog keeps the application paused by itself, so the return of the focus must not
    // end the pause.
    ASSERT_TRUE(RequestExit(true));
    Application& app = Application::Instance();
    app.OnFocusLost();
    auto pause = app.GetPauseScreen();
    ASSERT_TRUE(pause);
    app.OnFocusGained();
    EXPECT_FALSE(app.IsResumePending());
    EXPECT_TRUE(app.IsPaused());
    // No frame has run since the focus came back, so the pause screen was removed without its
    // fade.
    for (const auto& screen : CScreenManager::Instance().GetScreens())
        EXPECT_NE(screen, Core::THolder<Core::UI::CScreenBase>(pause));
    // The test still holds the screen, so it must also have stopped listening for events.
    EXPECT_FALSE(pause->IsListening());
}

TEST_F(ApplicationTest, ExitRequestWithNoScreenOpenSkipsTheDialog)
{
    StartApplication();
    CScreenManager::Instance().CloseAll();
    // The flag asks for a confirmation, so a missing dialog can only be due to the missing screen.
    CProfileManager::Instance().GetCurrentProfile().confirmExit = 1;
    Application::Instance().OnExitRequest();
    EXPECT_FALSE(Application::Instance().GetExitConfirm());
}

TEST_F(ApplicationTest, CheatKeysStepTheTimeDivisorWithinItsRange)
{
    StartApplication();
    // The cheat object is a shared instance, so the word is typed only if the mode is not on yet.
    if (!CCheatClass::Instance().IsCheatMode())
        for (wchar_t c : std::wstring(L"quimbex"))
            CCheatClass::Instance().OnChar(c);
    // The divisor is static and handed out by reference; the expected values below count from 1.
    Application::TimeDivisor() = 1.0f;
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Application& app = Application::Instance();
    // Each press is one input followed by one frame, and the result is the divisor after the last
    // of them.
    auto press = [&](int key, int times) {
        for (int i = 0; i < times; ++i) {
            platform::FrameInput input;
            input.key = key;
            engine->ApplyInput(input);
            app.Frame();
        }
        return Application::TimeDivisor();
    };
    // Four presses lead from 1 to 16, which fits a doubling per press. Three more change nothing,
    // as 16 is the upper limit.
    EXPECT_FLOAT_EQ(press(187, 4), 16.0f);
    EXPECT_FLOAT_EQ(press(187, 3), 16.0f);
    EXPECT_FLOAT_EQ(press(189, 4), 1.0f);
    // Eight presses down from 16 pass 1 and reach 1 / 16 = 0.0625, the lower limit, where two more
    // have no effect.
    EXPECT_FLOAT_EQ(press(189, 4), 0.0625f);
    EXPECT_FLOAT_EQ(press(189, 2), 0.0625f);
    // The debug overlay must show the same value as the divisor.
    EXPECT_FLOAT_EQ(app.GetDebugOverlay()->GetTimeScale(), 0.0625f);
}

TEST_F(ApplicationTest, ShutdownSavesTheProfilesAndReleasesTheManagers)
{
    StartApplication();
    RunFrames(2);
    Application::Instance().Shutdown();
    EXPECT_TRUE(CScreenManager::Instance().IsEmpty());
    EXPECT_FALSE(Application::Instance().GetDebugOverlay());
    // The profiles are written beneath the fixture's own directory.
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "data" / "Quenlith" / "Setting"));
}

} // namespace
