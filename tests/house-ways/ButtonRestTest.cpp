// A pressed button shows its release look until its click is due (a tenth of a second after the
// release); then, with the pointer not on it, whether a key pressed it with the pointer elsewhere or
// the pointer left it meanwhile, it goes back to rest, once. Under the pointer it stays lit.
#include "core2/SoundByName.h"
#include "core2/UI/Button.h"
#include "platform/EngineKeys.h"
#include "support/ControlTestBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;
using Looks = std::vector<std::string>;

constexpr float kOn = 150, kOff = 400;

class LoggedButton : public Core::UI::CButton {
public:
    explicit LoggedButton(Looks* log) : m_log(log)
    {
        SetHitRect(Core::Rect{100, 200, 100, 200});
        GetClickEvent() += Core::MakeDelegate(this, &LoggedButton::OnClicked);
    }
    void LookHoverIn() override { m_log->push_back("hoverIn"); }
    void LookHoverOut() override { m_log->push_back("hoverOut"); }
    void LookPress() override { m_log->push_back("press"); }
    void LookRelease() override { m_log->push_back("release"); }

private:
    void OnClicked(THolder<Core::UI::CControlBase>, const Vector2&, Core::Input::Key) { m_log->push_back("click"); }

    Looks* m_log;
};

class ButtonRestTest : public testsupport::ControlTestBase {
protected:
    void SetUp() override
    {
        ControlTestBase::SetUp();
        Core::SoundSuppressed = true;
    }
    void TearDown() override
    {
        RemoveRoots();
        Core::SoundSuppressed = false;
        ControlTestBase::TearDown();
    }
};

// How the button is pressed, and where the pointer goes while its click is on its way.
enum class Press { ByPointer, ByKey };
struct RestCase {
    const char* what;
    Press press;
    float pointerBefore; // x of the pointer when pressed (by a key: wherever it is)
    float pointerAfter;  // x of the pointer from the frame after the release on
    Looks within;        // the looks from the press until the click is due
    Looks after;         // the looks from the press on, the click come
};

TEST_F(ButtonRestTest, TheButtonRestsAtItsClickUnlessPointedAt)
{
    const RestCase cases[] = {
        {"clicked, the pointer stays", Press::ByPointer, kOn, kOn, {"press", "release"}, {"press", "release", "click"}},
        {"clicked, the pointer leaves before the click",
         Press::ByPointer,
         kOn,
         kOff,
         {"press", "release"},
         {"press", "release", "hoverOut", "click"}},
        {"a key, the pointer elsewhere",
         Press::ByKey,
         kOff,
         kOff,
         {"press", "release"},
         {"press", "release", "hoverOut", "click"}},
        {"a key, the pointer on it", Press::ByKey, kOn, kOn, {"press", "release"}, {"press", "release", "click"}},
        {"a key, the pointer comes onto it",
         Press::ByKey,
         kOff,
         kOn,
         {"press", "release", "hoverIn"},
         {"press", "release", "hoverIn", "click"}},
    };
    for (const RestCase& c : cases) {
        Looks log;
        const THolder<LoggedButton> button = Root(THolder<LoggedButton>(new LoggedButton(&log)));
        Frame(*button, {c.pointerBefore, kOn}, 0.05f);
        log.clear();
        if (c.press == Press::ByPointer) {
            Frame(*button, {c.pointerBefore, kOn, true}, 0.0f);
            Frame(*button, {c.pointerBefore, kOn, false, true}, 0.0f);
        } else {
            button->AddHotKey(Core::Input::KeyEnter);
            Frame(*button, {c.pointerBefore, kOn, false, false, KeyEnter}, 0.0f);
        }
        // Two frames within the click's delay, then enough for it and for a while after.
        for (float dt : {0.03f, 0.03f})
            Frame(*button, {c.pointerAfter, kOn}, dt);
        EXPECT_EQ(log, c.within) << c.what << ": before the click";
        for (float dt : {0.05f, 0.05f, 0.05f})
            Frame(*button, {c.pointerAfter, kOn}, dt);
        EXPECT_EQ(log, c.after) << c.what;
        button->ClearHotKeys();
    }
}

// A click dropped before it is due (a dialog covers the screen) puts an unpointed button to rest
// as the click would; a button with no click on its way is left as it is.
TEST_F(ButtonRestTest, ADroppedClickRestsTheButtonOnlyWhenOneWasOnItsWay)
{
    Looks log;
    const THolder<LoggedButton> button = Root(THolder<LoggedButton>(new LoggedButton(&log)));
    Frame(*button, {kOff, kOn}, 0.05f);
    button->DropPendingClick();
    EXPECT_EQ(log, Looks{}) << "no click on its way";
    button->OnMouseDown({150, 150}, Core::Input::KeyLButton);
    button->OnMouseUp({150, 150}, Core::Input::KeyLButton);
    log.clear();
    Core::UI::DropPendingClicks(*button);
    Frame(*button, {kOff, kOn}, 0.2f);
    EXPECT_EQ(log, Looks{"hoverOut"});
}

} // namespace
