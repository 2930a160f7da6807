// Scripted: closing the window asks with the real confirmation; No lets the game run on, a ticked
// box and Yes end it and stop the question; the title asked for the menu music.
#include "support/DialogFixture.h"
#include "game/screens/ConfirmScreen.h"
#include "game/scene/MusicPlayer.h"

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

class ExitQuestionRunTest : public DialogFixture {
protected:
    Core::THolder<CConfirmScreen> Ask()
    {
        Application::Instance().OnExitRequest();
        RunFrames(1);
        return Core::DynamicCast<CConfirmScreen>(Application::Instance().GetExitConfirm());
    }
};

TEST_F(ExitQuestionRunTest, NoRunsOnThenATickedYesEndsAndStopsAsking)
{
    EXPECT_EQ(MusicPlayer::Instance().GetCurrentTrack(), "music/KORVANE_1");
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 4);
    Application& app = Application::Instance();
    CProfileManager::Instance().GetCurrentProfile().confirmExit = 1;
    const Core::THolder<Core::UI::CScreenBase> title = Top();

    Core::THolder<CConfirmScreen> first = Ask();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetSceneOwner(), title);
    EXPECT_EQ(first->GetLayer(), 2000000);
    EXPECT_TRUE(first->GetCheckBox()->IsVisible());
    // The dialog stands at the screen's centre: No 78 right of it and 56 below.
    Click(512 + 78, 384 + 56);
    EXPECT_FALSE(app.GetExitConfirm());
    EXPECT_EQ(first->GetResult(), Core::UI::DialogResult::No);
    EXPECT_FALSE(app.Frame()); // false: the loop goes on
    EXPECT_TRUE(IsOpen(title));
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 1);

    Core::THolder<CConfirmScreen> second = Ask();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->GetCheckBox()->IsChecked());
    Click(512 - 131, 384 + 2);
    EXPECT_TRUE(second->GetCheckBox()->IsChecked());
    Click(512 - 78, 384 + 56);
    EXPECT_EQ(second->GetResult(), Core::UI::DialogResult::Yes);
    EXPECT_TRUE(Core::UI::CScreenManager::Instance().IsEmpty());
    EXPECT_TRUE(app.Frame());
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 0);
}

// The same question answered through the driver: its buttons found by name on the top screen.
TEST_F(ExitQuestionRunTest, TheDriverAnswersByTheButtonsNames)
{
    CProfileManager::Instance().GetCurrentProfile().confirmExit = 1;
    Core::THolder<CConfirmScreen> first = Ask();
    ASSERT_TRUE(first);
    EXPECT_EQ(RunUntilTop<CConfirmScreen>(), first);
    EXPECT_FALSE(ClickNamed(L"NoSuchButton"));
    ASSERT_TRUE(ClickNamed(L"NoButton"));
    EXPECT_EQ(first->GetResult(), Core::UI::DialogResult::No);
    EXPECT_FALSE(Application::Instance().GetExitConfirm());

    Core::THolder<CConfirmScreen> second = Ask();
    ASSERT_TRUE(second);
    ASSERT_TRUE(ClickNamed(L"YesButton"));
    EXPECT_EQ(second->GetResult(), Core::UI::DialogResult::Yes);
    EXPECT_TRUE(Core::UI::CScreenManager::Instance().IsEmpty());
}

} // namespace
