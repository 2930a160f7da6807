// The running game's exit confirmation is the confirmation layout: scripted, headless, over the
// demo texts, fonts and pictures.
#include "families/layouts/Dialogs.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "families/layouts/MainMenu.h"
#include "support/ShellFixture.h"
#include <string>

using namespace Screens;
using namespace State;

namespace {

class ExitConfirmationRunTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        CopyTitleContent();
    }
};

TEST_F(ExitConfirmationRunTest, TickingTheBoxAndAnsweringYesEndsTheGameAndStopsAsking)
{
    StartApplication();
    RunFrames(2);
    CProfileManager::Instance().GetCurrentProfile().confirmExit = 1;
    Application& app = Application::Instance();
    app.OnExitRequest();
    auto layout = Core::DynamicCast<Anims::CConfirmScreenLayout>(app.GetExitConfirm());
    ASSERT_TRUE(layout);
    ASSERT_TRUE(Core::DynamicCast<CConfirmScreen>(layout));
    RunFrames(1);

    auto question = layout->GetRole<Core::CLabel>(L"Text");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->GetText(), L"Do you really want to leave the ship?");
    auto box = layout->GetRole<Core::UI::CCheckBox>(L"DontShowCheckBox");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsVisible());
    EXPECT_TRUE(layout->GetRole(L"DontShowLabel")->IsVisible());
    EXPECT_FALSE(box->IsChecked());
    Core::THolder<Core::CLabel> caption;
    ASSERT_TRUE(layout->GetRole<Anims::CButtonBase>(L"YesButton")->GetLabel(caption));
    EXPECT_EQ(caption->GetText(), L"Yes");

    // The dialog stands at the screen's centre: the box 131 pixels left of it, Yes 78 left and 56 below.
    Click(512 - 131, 384 + 2);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(app.GetExitConfirm());
    Click(512 - 78, 384 + 56);
    EXPECT_FALSE(app.GetExitConfirm());
    EXPECT_EQ(layout->GetResult(), Core::UI::DialogResult::Yes);
    EXPECT_TRUE(app.Frame());
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 0);

    // What was saved at the end no longer asks.
    app.Shutdown();
    m_started = false;
    CGameData::Instance() = CGameData{};
    CProfileManager::Instance().Load();
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 0);
}

} // namespace
