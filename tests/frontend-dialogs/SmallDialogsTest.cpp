// The confirmation, message and help dialogs: answers, closes, captions and the confirmation's mode.
#include "support/DialogFixture.h"
#include "core2/Label.h"
#include "game/screens/ConfirmScreen.h"
#include "families/layouts/Dialogs.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/HelpScreen.h"
#include "game/screens/MessageScreen.h"

using namespace Screens;

namespace {

using Core::THolder;
using Core::UI::CScreenBase;
using Core::UI::DialogResult;

class SmallDialogsTest : public DialogFixture {};

TEST_F(SmallDialogsTest, ConfirmAnswersAtOnceWithoutAFade)
{
    const struct {
        bool yes;
        DialogResult result;
    } cases[] = {{true, DialogResult::Yes}, {false, DialogResult::No}};
    // One pass for each button. The dialog has to be gone right after the press, before another
    // frame runs.
    for (const auto& c : cases) {
        THolder<CConfirmScreen> confirm = PushDialog<CConfirmScreen>(Top());
        EXPECT_EQ(Caption(confirm->GetRole<Anims::CButtonBase>(L"YesButton")), L"Yes");
        EXPECT_EQ(Caption(confirm->GetRole<Anims::CButtonBase>(L"NoButton")), L"No");
        RunFrames(1);
        // Sound counts carry over between passes, so the fade is checked against this value.
        const int fades = PlaysOf("Popups out");
        Press(c.yes ? confirm->GetYesButton() : confirm->GetNoButton());
        EXPECT_FALSE(IsOpen(THolder<CScreenBase>(confirm))) << c.yes;
        EXPECT_EQ(confirm->GetResult(), c.result) << c.yes;
        // These frames give a fade time to be heard if one had been started late.
        RunFrames(8);
        EXPECT_EQ(PlaysOf("Popups out"), fades) << c.yes;
        // At least one, because the second pass also counts the sound of the first.
        EXPECT_GE(PlaysOf("Dialog window closes"), 1) << c.yes;
        EXPECT_TRUE(Top()->IsEnabled());
    }
}

// The mode decides whether the check box and its label are shown. A new dialog starts with the
// mode off and both hidden.
TEST_F(SmallDialogsTest, ConfirmModeShowsTheBoxClearedAndInitHidesIt)
{
    THolder<CConfirmScreen> confirm = PushDialogWithOwnScene<CConfirmScreen>();
    EXPECT_FALSE(confirm->GetMode());
    EXPECT_FALSE(confirm->GetCheckBox()->IsVisible());
    EXPECT_FALSE(confirm->GetRole(L"DontShowLabel")->IsVisible());

    confirm->SetMode(true);
    EXPECT_TRUE(confirm->GetCheckBox()->IsVisible());
    EXPECT_TRUE(confirm->GetRole(L"DontShowLabel")->IsVisible());
    // The box is ticked, hidden and shown again. It must come back cleared, so an earlier tick
    // cannot count as the answer to a later question.
    confirm->GetCheckBox()->SetChecked(true);
    confirm->SetMode(false);
    EXPECT_FALSE(confirm->GetCheckBox()->IsVisible());
    confirm->SetMode(true);
    EXPECT_FALSE(confirm->GetCheckBox()->IsChecked());
    confirm->Close(false);
}

TEST_F(SmallDialogsTest, ClosingEveryScreenLeavesTheResultAtZero)
{
    THolder<CConfirmScreen> confirm = PushDialog<CConfirmScreen>(Top());
    THolder<CMessageScreen> message = PushDialog<CMessageScreen>(Top());
    THolder<CHelpScreen> help = PushDialog<CHelpScreen>(Top());
    // Closes the dialogs without any button being pressed. The holders keep them readable
    // afterwards, and each result must still be zero, so a forced close cannot pass for a Yes or a
    // No.
    Core::UI::CScreenManager::Instance().CloseAll();
    for (DialogResult result : {confirm->GetResult(), message->GetResult(), help->GetResult()})
        EXPECT_EQ(static_cast<int>(result), 0);
}

// The message and the help dialog both answer Yes and fade out, but their closing sounds differ,
// so the counts are followed across both dialogs.
TEST_F(SmallDialogsTest, MessageAndHelpAnswerTwoAndFadeOut)
{
    const THolder<CScreenBase> title = Top();
    THolder<CMessageScreen> message = PushDialog<CMessageScreen>(title);
    EXPECT_EQ(Caption(message->GetRole<Anims::CButtonBase>(L"OkButton")), L"OK");
    RunFrames(1);
    // Taken once the message has appeared, so the help dialog must add exactly one to it.
    const int appearsAfterMessage = PlaysOf("Dialog window appears");
    Press(message->GetOkButton());
    EXPECT_TRUE(IsOpen(THolder<CScreenBase>(message))); // still fading
    RunFrames(12);
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(message)));
    EXPECT_EQ(message->GetResult(), DialogResult::Yes);
    // The message closes without this sound. The help dialog does play it, which brings the count
    // to one further down.
    EXPECT_EQ(PlaysOf("Dialog window closes"), 0);
    EXPECT_EQ(PlaysOf("Popups out"), 1);

    THolder<CHelpScreen> help = PushHelpScreen(title);
    EXPECT_EQ(help->GetSceneOwner(), title);
    EXPECT_EQ(Caption(help->GetRole<Anims::CButtonBase>(L"OkBtn")), L"OK");
    RunFrames(1);
    EXPECT_EQ(PlaysOf("Dialog window appears"), appearsAfterMessage + 1);
    Press(help->GetOkButton());
    RunFrames(12);
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(help)));
    EXPECT_EQ(help->GetResult(), DialogResult::Yes);
    EXPECT_EQ(PlaysOf("Dialog window closes"), 1);
    // One fade for each dialog, counted from the start of the test.
    EXPECT_EQ(PlaysOf("Popups out"), 2);
    EXPECT_TRUE(title->IsEnabled());
}

// A derived dialog's override is the handler the button reaches.
class CCountingConfirm : public Anims::CConfirmScreenLayout {
public:
    // Counts the call and does nothing else; in particular it does not close the dialog.
    void OnYes(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) override { ++yesCalls; }
    int yesCalls = 0;
};

TEST_F(SmallDialogsTest, ButtonsReachTheOverridingHandler)
{
    // The press goes through the layout's Yes button, so the count shows that the handler is
    // reached through the virtual call.
    THolder<CCountingConfirm> confirm = PushDialog<CCountingConfirm>(Top());
    Press(confirm->GetYesButton());
    EXPECT_EQ(confirm->yesCalls, 1);
    // The override replaces the closing, so the dialog stays open and the test has to close it
    // itself.
    EXPECT_TRUE(IsOpen(THolder<CScreenBase>(confirm)));
    confirm->Close(false);
}

} // namespace
