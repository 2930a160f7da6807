#include "game/screens/SaveFailureMessage.h"
#include "state/ProfileManager.h"
#include "core2/Label.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/SplashScreen.h"

using namespace State;

using namespace Core;

namespace Screens {

namespace {

// A screen change under way or the splash still up would close the dialog with its owner.
THolder<UI::CScreenBase> SettledTopScreen()
{
    UI::CScreenManager& screens = UI::CScreenManager::Instance();
    if (screens.IsEmpty() || !TransitionQueue().GetRunningActions().empty()) return {};
    THolder<UI::CScreenBase> top = screens.GetTopScreen();
    if (!top || DynamicCast<CSplashScreen>(top) || !top->IsEnabled()) return {};
    return top;
}

} // namespace

THolder<CMessageScreen> ShowPendingSaveFailure()
{
    const THolder<UI::CScreenBase> top = SettledTopScreen();
    if (!top) return {};
    const std::optional<std::wstring> text = CProfileManager::Instance().TakeSaveFailureMessage();
    if (!text) return {};
    THolder<CMessageScreen> message = PushDialog<CMessageScreen>(top);
    if (THolder<CLabel> label = message->GetMessageLabel()) label->SetText(*text);
    ShowSubDialog(top, THolder<UI::CScreenBase>(message));
    return message;
}

} // namespace Screens
