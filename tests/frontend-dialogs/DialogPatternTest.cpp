// The dialog pattern in the running application: layers, the fade-out close, the sub-dialog and
// how an owner learns the answer.
#include "support/DialogFixture.h"
#include "game/screens/ConfirmScreen.h"
#include "families/layouts/Dialogs.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/HelpScreen.h"
#include "game/screens/MessageScreen.h"
#include <vector>

using namespace Screens;

namespace {

using Core::THolder;
using Core::UI::CScreenBase;
using Core::UI::DialogResult;

// Both handlers only count, so a test can tell an event raised twice from one raised once.
// GoogleTest builds a new fixture for each test, which starts the counters at zero; a test that
// loops has to reset them itself.
class DialogPatternTest : public DialogFixture {
public:
    void CountShown(THolder<CScreenBase>) { ++shown; }
    void CountClosed(THolder<Core::UI::CControlBase>) { ++closed; }
    int shown = 0;
    int closed = 0;
};

// One instance per dialog class gives differently typed dialogs the same plain function signature,
// so their addresses fit in one case table.
template <class T>
THolder<CScreenBase> Alone()
{
    return THolder<CScreenBase>(PushDialogWithOwnScene<T>());
}
// The counterpart with an owner: the dialog is pushed over the given screen and handed back as the
// base type.
template <class T>
THolder<CScreenBase> Over(const THolder<CScreenBase>& owner)
{
    return THolder<CScreenBase>(PushDialog<T>(owner));
}

// Each dialog class is pushed twice, once with a scene of its own and once over the title, and the
// two layers are compared with the class's offset.
TEST_F(DialogPatternTest, LayerIsTheOffsetAloneAndOwnerPlusOffsetOverAnOwner)
{
    struct Case {
        const char* name;
        THolder<CScreenBase> (*alone)();
        THolder<CScreenBase> (*over)(const THolder<CScreenBase>&);
        std::int32_t offset;
    };
    const std::vector<Case> cases = {
        {"confirm", &Alone<CConfirmScreen>, &Over<CConfirmScreen>, 15000},
        {"message", &Alone<CMessageScreen>, &Over<CMessageScreen>, 10000},
        {"help", &Alone<CHelpScreen>, &Over<CHelpScreen>, 10000},
    };
    const THolder<CScreenBase> title = Top();
    ASSERT_TRUE(title);
    // A layer other than zero makes the sum visible: the confirmation has to stand at 15000 alone
    // and at 70 + 15000 = 15070 over the title.
    title->SetLayer(70);
    for (const Case& c : cases) {
        const THolder<CScreenBase> alone = c.alone();
        EXPECT_EQ(alone->GetLayer(), c.offset) << c.name;
        EXPECT_FALSE(alone->GetSceneOwner()) << c.name;
        EXPECT_NE(alone->GetScene(), title->GetScene()) << c.name;
        const THolder<CScreenBase> over = c.over(title);
        EXPECT_EQ(over->GetLayer(), 70 + c.offset) << c.name;
        EXPECT_EQ(over->GetSceneOwner(), title) << c.name;
        EXPECT_EQ(over->GetScene(), title->GetScene()) << c.name;
        EXPECT_FLOAT_EQ(over->GetPosition().x, 512.0f) << c.name;
        EXPECT_FLOAT_EQ(over->GetPosition().y, 384.0f) << c.name;
        // Both are closed before the next case, so dialogs do not pile up over the title.
        alone->Close(false);
        over->Close(false);
    }
}

TEST_F(DialogPatternTest, FadeOutCloseDisablesBothFadesAndGivesTheOwnerBack)
{
    const THolder<CScreenBase> title = Top();
    THolder<CMessageScreen> message = PushDialog<CMessageScreen>(title);
    // The title is already up when the counter is attached, so the one call expected below comes
    // from its return after the dialog closes.
    title->GetShownEvent().Add(Core::MakeDelegate(this, &DialogPatternTest::CountShown));
    message->GetCloseEvent().Add(Core::MakeDelegate(this, &DialogPatternTest::CountClosed));
    RunFrames(1);

    Press(message->GetOkButton());
    RunFrames(2); // the change starts
    EXPECT_FALSE(message->IsEnabled());
    EXPECT_FALSE(title->IsEnabled());
    EXPECT_LT(message->GetAlpha(), 1.0f);
    // This dialog closes with the fade's sound alone; the ordinary closing sound must stay out.
    EXPECT_EQ(PlaysOf("Popups out"), 1);
    EXPECT_EQ(PlaysOf("Dialog window closes"), 0);
    EXPECT_EQ(closed, 0);
    // The answer is already set while the close event is still to come, so a handler of that event
    // can read it.
    EXPECT_EQ(message->GetResult(), DialogResult::Yes);

    // These frames let the fade run out. Only then does the close event arrive, once, and the
    // title gets its input back.
    RunFrames(10);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(message)));
    EXPECT_TRUE(title->IsEnabled());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(PlaysOf("Popups out"), 1);
    // The title is still open here, so the handler bound to this fixture is taken off before the
    // fixture goes away.
    title->GetShownEvent().Remove(Core::MakeDelegate(this, &DialogPatternTest::CountShown));
}

// The midpoint of the control's bounds, used as a pointer position: edges at 100 and 140 give 120.
Core::Vector2 CentreOf(const Core::THolder<Core::CComponent>& control)
{
    const Core::Rect bounds = control->GetBounds();
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

// A real click on the dialog's or the owner's button while the dialog fades out reaches neither;
// once the fade is over the owner's button answers the same click.
TEST_F(DialogPatternTest, ClicksDuringTheFadeOutReachNeitherTheDialogNorItsOwner)
{
    // The first pass clicks on the dialog's own button, the second on the owner's. Each pass
    // builds a new owner and dialog.
    for (bool atOwner : {false, true}) {
        THolder<CHelpScreen> owner = PushHelpScreen(Top());
        RunFrames(1);
        THolder<CMessageScreen> message = PushDialog<CMessageScreen>(THolder<CScreenBase>(owner));
        // The fixture lives through both passes, so the count of the first has to be cleared.
        closed = 0;
        message->GetCloseEvent().Add(Core::MakeDelegate(this, &DialogPatternTest::CountClosed));
        RunFrames(1);
        // The owner's point is taken before the fade because the same spot is clicked again after
        // the dialog is gone.
        const Core::Vector2 ownerOk = CentreOf(owner->GetOkButton());
        const Core::Vector2 at = atOwner ? ownerOk : CentreOf(message->GetOkButton());
        // Sound counts run on from pass to pass, so the check below compares with this starting
        // value.
        const int fades = PlaysOf("Popups out");

        // A button takes a press only once the pointer has rested on it, so it rests there first.
        Pointer(at.x, at.y, 2);
        // This press starts the close; the pointer click that follows is the one that must have no
        // effect.
        Press(message->GetOkButton());
        RunFrames(1); // the change starts: both disabled
        Pointer(at.x, at.y, 1, true);
        Pointer(at.x, at.y, 1, false, true);
        EXPECT_TRUE(IsOpen(THolder<CScreenBase>(message))) << atOwner; // the click fell inside the fade
        RunFrames(12);
        EXPECT_EQ(closed, 1) << atOwner;
        EXPECT_EQ(PlaysOf("Popups out"), fades + 1) << atOwner; // a second close would fade again
        EXPECT_TRUE(IsOpen(THolder<CScreenBase>(owner))) << atOwner;
        // Zero means that the owner has not been answered.
        EXPECT_EQ(static_cast<int>(owner->GetResult()), 0) << atOwner;

        // The owner's button answers at this very point, which shows that the earlier click missed
        // because of the fade and not because of a wrong position.
        Click(ownerOk.x, ownerOk.y);
        EXPECT_EQ(owner->GetResult(), DialogResult::Yes) << atOwner;
        RunFrames(12);
        EXPECT_FALSE(IsOpen(THolder<CScreenBase>(owner))) << atOwner;
    }
}

TEST_F(DialogPatternTest, SubDialogStaysInvisibleUntilTheWaitThenFadesInOverTheDisabledOpener)
{
    const THolder<CScreenBase> opener = Over<CHelpScreen>(Top());
    RunFrames(1);
    THolder<CMessageScreen> message = PushDialog<CMessageScreen>(opener);
    // The message is pushed first and then handed over together with its opener. Its alpha is zero
    // at once, before any frame has run.
    ShowSubDialog(opener, THolder<CScreenBase>(message));
    EXPECT_FLOAT_EQ(message->GetAlpha(), 0.0f);

    // The opener is disabled but stays visible under the incoming dialog.
    RunFrames(3);
    EXPECT_FALSE(opener->IsEnabled());
    EXPECT_TRUE(opener->IsVisible());
    EXPECT_EQ(PlaysOf("Popups in"), 1);
    RunFrames(10);
    EXPECT_FLOAT_EQ(message->GetAlpha(), 1.0f);
    EXPECT_TRUE(message->IsEnabled());
    // The end of the fade-in does not enable the opener again; that happens only after the message
    // has closed, as checked at the end.
    EXPECT_FALSE(opener->IsEnabled());
    EXPECT_TRUE(IsOpen(opener));

    Press(message->GetOkButton());
    RunFrames(12);
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(message)));
    EXPECT_TRUE(opener->IsEnabled());
}

// An owner that keeps two dialogs and counts the answers of each.
class CKeepingOwner : public Anims::CConfirmScreenLayout {
public:
    // Compares the closed dialog with the two kept holders and ignores any other. The result is
    // read before the holder is emptied, since it is reached through that holder.
    void OnDialogClosed(THolder<Core::UI::CControlBase> dialog) override
    {
        if (dialog == THolder<Core::UI::CControlBase>(first)) {
            firstAnswers.push_back(first->GetResult());
            first = nullptr;
        } else if (dialog == THolder<Core::UI::CControlBase>(second)) {
            secondAnswers.push_back(second->GetResult());
            second = nullptr;
        }
    }
    // Connects a dialog without keeping it, so a test can send the handler a close it has to
    // ignore.
    void Listen(const THolder<CScreenBase>& dialog)
    {
        dialog->GetCloseEvent().Add(Core::MakeDelegate(this, &CKeepingOwner::OnDialogClosed));
    }

    THolder<CConfirmScreen> first;
    THolder<CConfirmScreen> second;
    // Lists rather than single values, so an answer delivered twice would show as two entries.
    std::vector<DialogResult> firstAnswers;
    std::vector<DialogResult> secondAnswers;
};

TEST_F(DialogPatternTest, AnOwnerActsOnlyOnTheDialogsItKept)
{
    THolder<CKeepingOwner> owner = PushDialog<CKeepingOwner>(Top());
    owner->first = PushDialog<CConfirmScreen>(THolder<CScreenBase>(owner));
    owner->Listen(THolder<CScreenBase>(owner->first));
    owner->second = PushDialog<CConfirmScreen>(THolder<CScreenBase>(owner));
    owner->Listen(THolder<CScreenBase>(owner->second));
    // The stranger has the same class and owner as the kept dialogs and reports to the same
    // handler; only the missing holder sets it apart.
    THolder<CConfirmScreen> stranger = PushDialog<CConfirmScreen>(THolder<CScreenBase>(owner));
    owner->Listen(THolder<CScreenBase>(stranger));

    Press(stranger->GetYesButton());
    EXPECT_TRUE(owner->firstAnswers.empty());
    EXPECT_TRUE(owner->secondAnswers.empty());
    // A holder of its own keeps the dialog at hand, because the close handler empties
    // owner->second during the press.
    THolder<CConfirmScreen> second = owner->second;
    Press(second->GetNoButton());
    EXPECT_EQ(owner->secondAnswers, std::vector<DialogResult>{DialogResult::No});
    EXPECT_TRUE(owner->firstAnswers.empty());
    // Only the answered dialog is let go; the first is still kept and can be answered next.
    EXPECT_FALSE(owner->second);
    EXPECT_TRUE(owner->first);
    Press(owner->first->GetYesButton());
    EXPECT_EQ(owner->firstAnswers, std::vector<DialogResult>{DialogResult::Yes});
    owner->Close(false);
}

} // namespace
