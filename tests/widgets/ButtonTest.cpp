/*
 * Drives a button and a check box through simulated frames and checks the order of their looks,
 * events, sounds and delayed clicks. The two test classes hook handlers to the control's own
 * events. The button's handlers write into the same log as its look changes, so one list of
 * strings shows how the two interleave. A test feeds pointer, keys and time through Frame, then
 * reads the log, the recorded clicks or the played sounds. A button's click comes later than its
 * release, so a test has to run a further frame before it looks for one.
 */
#include "support/WidgetsFixture.h"
#include "core2/Delegate.h"
#include "core2/UI/Button.h"
#include "core2/UI/CheckBox.h"

namespace widgets_test {
namespace {

using Core::Input::Key;
using Core::UI::CButton;
using Core::UI::CCheckBox;

// x and y both run from 100 to 200, so a pointer at (150, 150) is inside, while (300, 300) and
// (500, 500) are outside.
const Core::Rect kArea{100, 200, 100, 200};

class TestButton : public TLogLook<CButton> {
public:
    TestButton(Strings* log) : TLogLook<CButton>(log, "look")
    {
        SetHitRect(kArea);
        GetMouseDownEvent() += Core::MakeDelegate(this, &TestButton::OnDownEvent);
        GetMouseUpEvent() += Core::MakeDelegate(this, &TestButton::OnUpEvent);
        GetClickEvent() += Core::MakeDelegate(this, &TestButton::OnClickEvent);
    }
    struct Click {
        Vector2 point;
        Key key;
    };
    std::vector<Click> clicks;

private:
    void OnDownEvent(THolder<CControlBase>, const Vector2&, Key) { Note("downEvent"); }
    void OnUpEvent(THolder<CControlBase>, const Vector2&, Key) { Note("upEvent"); }
    // Keeps the point and key that came with the click, since the log holds just the event's name.
    void OnClickEvent(THolder<CControlBase>, const Vector2& p, Key k)
    {
        Note("clickEvent");
        clicks.push_back({p, k});
    }
};

class TestCheckBox : public TLogLook<CCheckBox> {
public:
    TestCheckBox(Strings* log) : TLogLook<CCheckBox>(log, "box"), mark(Core::CContainer::Create())
    {
        SetHitRect(kArea);
        AddChild(mark);
        GetCheckedChangedEvent() += Core::MakeDelegate(this, &TestCheckBox::OnChanged);
    }
    // Hands the control the mark made in the constructor; its visibility then follows the checked
    // state.
    THolder<Core::CComponent> GetCheckMark() override { return mark; }
    void LookHoverOut() override { Note("normal"); }
    void LookDisabledChecked() override { Note("disabledChecked"); }
    void LookDisabledUnchecked() override { Note("disabledUnchecked"); }

    THolder<Core::CContainer> mark;
    int changes = 0;

private:
    void OnChanged(THolder<CControlBase>) { ++changes; }
};

// The release frame already counts against the delay, so the click falls in the frame after it.
// The pointer is at (300, 300) by then, outside the button, yet the click must still report (160,
// 170).
TEST_F(WidgetsTest, ButtonClicksOneTenthOfASecondAfterTheRelease)
{
    auto button = Root(THolder<TestButton>(new TestButton(&log)));
    Frame(*button, {150, 150});
    Frame(*button, {150, 150, true, false, 1});
    EXPECT_EQ(log, (Strings{"look:hoverIn", "look:press", "look:downEvent"}));
    log.clear();

    Frame(*button, {160, 170, false, true, 1}); // release frame: delay 0.1 -> 0.05
    EXPECT_EQ(log, (Strings{"look:release", "look:upEvent"}));
    EXPECT_FLOAT_EQ(button->GetClickDelay(), 0.05f);
    EXPECT_TRUE(button->clicks.empty());

    Frame(*button, {300, 300}); // next frame: 0 -> the click, with the release's point and key
    ASSERT_EQ(button->clicks.size(), 1u);
    EXPECT_EQ(button->clicks[0].point.x, 160.0f);
    EXPECT_EQ(button->clicks[0].point.y, 170.0f);
    EXPECT_EQ(button->clicks[0].key, Key::KeyLButton);
    EXPECT_EQ(Played(), (Strings{"btnOver.ogg", "btnDown.ogg"}));
}

// A click that is already waiting survives SetEnabled(false). The release frame leaves 0.05 of the
// delay, the next frame fires the click, and the one after shows that it does not fire twice.
TEST_F(WidgetsTest, ButtonDisabledAfterItsReleaseStillClicks)
{
    auto button = Root(THolder<TestButton>(new TestButton(&log)));
    Frame(*button, {150, 150, true});
    Frame(*button, {150, 150, false, true});
    button->SetEnabled(false);
    EXPECT_EQ(log.back(), "look:disabled");
    Frame(*button, {150, 150});
    Frame(*button, {150, 150});
    EXPECT_EQ(button->clicks.size(), 1u);

    // This moves the look's timeline, not the button's place on the screen; from 0.7 the return to
    // 0 can be seen.
    button->SetPosition(0.7f);
    button->SetEnabled(true); // back to the start of its look
    EXPECT_EQ(button->GetAnimPosition(), 0.0f);
}

TEST_F(WidgetsTest, SecondReleaseWithinTheDelayGivesOneClickWithTheNewerPoint)
{
    auto button = Root(THolder<TestButton>(new TestButton(&log)));
    Frame(*button, {150, 150, true});
    Frame(*button, {150, 150, false, true});
    // Called directly, with no frame in between: the delay goes from 0.05 back to 0.1. The next
    // 0.05 therefore brings no click, and the one after brings it with x 120 in place of 150.
    button->OnMouseUp({120, 130}, Key::KeyLButton);
    Frame(*button, {150, 150}, 0.05f);
    EXPECT_TRUE(button->clicks.empty());
    Frame(*button, {150, 150}, 0.05f);
    ASSERT_EQ(button->clicks.size(), 1u);
    EXPECT_EQ(button->clicks[0].point.x, 120.0f);
    // Five times the delay passes without another click, so the first release left nothing
    // pending.
    Frame(*button, {150, 150}, 0.5f);
    EXPECT_EQ(button->clicks.size(), 1u);
}

TEST_F(WidgetsTest, HotKeyPressesTheButtonFromTheKeyboard)
{
    auto& keys = Core::Input::GetInputManager().GetKeyEvent();
    // The key event belongs to the shared input manager, so listeners are counted against what was
    // there before.
    const std::size_t listeners = keys.Size();
    auto button = Root(THolder<TestButton>(new TestButton(&log)));
    button->AddHotKey(Key::KeyEnter);
    // A key already on the list is not added again: one hot key, one listener.
    button->AddHotKey(Key::KeyEnter);
    EXPECT_EQ(button->GetHotKeyCount(), 1u);
    EXPECT_EQ(keys.Size(), listeners + 1);

    Frame(*button, {500, 500, false, false, Key::KeyEnter}); // the pointer is elsewhere
    // One key step gives press and release in the same frame. There is no hoverIn and no
    // btnOver.ogg, because the pointer stays outside the button.
    EXPECT_EQ(log, (Strings{"look:press", "look:downEvent", "look:release", "look:upEvent"}));
    EXPECT_EQ(Played(), (Strings{"btnDown.ogg"}));
    Frame(*button, {500, 500}, 0.05f);
    ASSERT_EQ(button->clicks.size(), 1u);
    // A click made by a key has no pointer place: it reports (0, 0) and the left mouse button, not
    // KeyEnter.
    EXPECT_EQ(button->clicks[0].point.x, 0.0f);
    EXPECT_EQ(button->clicks[0].point.y, 0.0f);
    EXPECT_EQ(button->clicks[0].key, Key::KeyLButton);

    log.clear();
    Frame(*button, {500, 500, false, false, Key::KeyEscape}); // not one of its keys
    button->SetEnabled(false);
    // Disabling writes a look of its own, so the log is emptied again before the key is tried.
    log.clear();
    Frame(*button, {500, 500, false, false, Key::KeyEnter}); // disabled: ignored
    EXPECT_TRUE(log.empty());
    // Enabled first, so that the silence below comes from the removed key and not from the
    // disabled state.
    button->SetEnabled(true);

    button->RemoveHotKey(Key::KeyEnter); // added twice, removed once: gone
    EXPECT_EQ(button->GetHotKeyCount(), 0u);
    EXPECT_EQ(keys.Size(), listeners);
    log.clear();
    Frame(*button, {500, 500, false, false, Key::KeyEnter});
    EXPECT_TRUE(log.empty());
}

// Two hot keys share the button's one listener, so the count rises by 1. It has to go on Remove
// and on destruction alike, or the key event would keep an entry for a button that is gone.
TEST_F(WidgetsTest, ClosingAButtonDropsItsKeyListener)
{
    auto& keys = Core::Input::GetInputManager().GetKeyEvent();
    const std::size_t listeners = keys.Size();
    auto button = THolder<TestButton>(new TestButton(&log));
    button->AddHotKey(Key::KeySpace);
    button->AddHotKey(Key::KeyEnter);
    EXPECT_EQ(keys.Size(), listeners + 1);
    button->Remove(false);
    EXPECT_EQ(keys.Size(), listeners);

    button = THolder<TestButton>(new TestButton(&log));
    button->AddHotKey(Key::KeySpace);
    button = nullptr; // dropped without Remove: the listener goes with it
    EXPECT_EQ(keys.Size(), listeners);
}

TEST_F(WidgetsTest, ButtonKeepsAUserValueAndSilentModeSilencesIt)
{
    auto button = Root(THolder<TestButton>(new TestButton(&log)));
    EXPECT_EQ(button->GetUserValue(), 0);
    button->SetUserValue(-7);
    EXPECT_EQ(button->GetUserValue(), -7);
    // A global flag, put back right after the press so that later tests still get their sounds.
    // Without it this press would play btnOver.ogg and btnDown.ogg.
    Core::SoundSuppressed = true;
    Frame(*button, {150, 150, true});
    Core::SoundSuppressed = false;
    EXPECT_TRUE(Played().empty());
}

// The check box changes in the release frame itself, without the button's wait of 0.1.
TEST_F(WidgetsTest, CheckBoxStartsCheckedAndTogglesAtTheRelease)
{
    auto box = Root(THolder<TestCheckBox>(new TestCheckBox(&log)));
    box->Init();
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(log, Strings{"box:normal"});

    Frame(*box, {150, 150, true});
    EXPECT_EQ(Played(), (Strings{"btnOver.ogg", "checkbox.ogg", "btnDown.ogg"}));
    EXPECT_TRUE(box->IsChecked());
    Frame(*box, {150, 150, false, true});
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(box->mark->IsVisible());
    EXPECT_EQ(box->changes, 1);

    // The release has already unchecked it, so this call changes nothing and raises no event; the
    // next one does.
    box->SetChecked(false);
    EXPECT_EQ(box->changes, 1);
    box->SetChecked(true);
    EXPECT_EQ(box->changes, 2);
    EXPECT_TRUE(box->mark->IsVisible());
}

// SetEnabled picks the disabled look from the checked flag at that moment. SetChecked(false) adds
// no look to the log, so four calls leave three entries.
TEST_F(WidgetsTest, CheckBoxShowsItsDisabledLookByItsFlag)
{
    auto box = Root(THolder<TestCheckBox>(new TestCheckBox(&log)));
    box->SetEnabled(false);
    box->SetEnabled(true);
    box->SetChecked(false);
    box->SetEnabled(false);
    EXPECT_EQ(log, (Strings{"box:disabledChecked", "box:normal", "box:disabledUnchecked"}));
    EXPECT_FALSE(box->IsChecked());
}

} // namespace
} // namespace widgets_test
