#include "game/screens/SaveFailureMessage.h"
#include "state/ProfileManager.h"
#include "core2/Label.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/SplashScreen.h"
#include <algorithm>

using namespace State;

using namespace Core;

namespace Screens {

namespace {

bool IsOpen(const THolder<UI::CScreenBase>& screen)
{
    const UI::CScreenManager::ScreenList& screens = UI::CScreenManager::Instance().GetScreens();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

// The notice on screen. Closed unanswered (its screen changed under it, the game shut down) it
// gives its text back to the profile manager, so that the next screen shows it again.
struct ShownNotice {
    THolder<CMessageScreen> dialog;
    std::wstring text;

    void Watch(const THolder<CMessageScreen>& shown, const std::wstring& shownText)
    {
        dialog = shown;
        text = shownText;
        dialog->GetCloseEvent().Add(MakeDelegate(this, &ShownNotice::OnClosed));
    }

    // A screen that closes leaves the dialogs drawn in its scene without one: such a notice is
    // closed, which gives its text back.
    void CloseIfOrphaned()
    {
        if (!dialog) return;
        const THolder<UI::CScreenBase> owner = dialog->GetSceneOwner();
        if (!dialog->GetScene() || (owner && !IsOpen(owner)) || !IsOpen(dialog)) dialog->Close(false);
    }

    void OnClosed(THolder<UI::CControlBase>)
    {
        const THolder<CMessageScreen> closed = std::move(dialog);
        dialog = nullptr;
        if (closed && closed->GetResult() != UI::DialogResult::Yes)
            CProfileManager::Instance().ReturnSaveFailureMessage(std::move(text));
        text.clear();
    }
};

ShownNotice& Shown()
{
    static ShownNotice shown;
    return shown;
}

// The splash and the loading screen go by themselves and would close the dialog with them; a
// screen change under way would too.
THolder<UI::CScreenBase> SettledTopScreen()
{
    UI::CScreenManager& screens = UI::CScreenManager::Instance();
    if (screens.IsEmpty() || !TransitionQueue().GetRunningActions().empty()) return {};
    THolder<UI::CScreenBase> top = screens.GetTopScreen();
    if (!top || DynamicCast<CSplashScreen>(top) || DynamicCast<CLoadingScreen>(top) || !top->IsEnabled()) return {};
    return top;
}

} // namespace

THolder<CMessageScreen> ShowPendingSaveFailure()
{
    ShownNotice& shown = Shown();
    shown.CloseIfOrphaned();
    if (shown.dialog) return {}; // the next waits for this one's OK
    const THolder<UI::CScreenBase> top = SettledTopScreen();
    if (!top) return {};
    const std::optional<std::wstring> text = CProfileManager::Instance().TakeSaveFailureMessage();
    if (!text) return {};
    THolder<CMessageScreen> message = PushDialog<CMessageScreen>(top);
    if (THolder<CLabel> label = message->GetMessageLabel()) label->SetText(*text);
    shown.Watch(message, *text);
    ShowSubDialog(top, THolder<UI::CScreenBase>(message));
    return message;
}

} // namespace Screens
