#include "game/screens/LoadingScreen.h"
#include "state/ProfileManager.h"
#include "core2/SoundByName.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/UI/WarmUpQueue.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/NextScreens.h"

using namespace Minigames;
using namespace State;

using namespace Core;

namespace Screens {

namespace {

constexpr float kLoadingPopupSeconds = 0.3f;

} // namespace

THolder<CLoadingScreen>& CLoadingScreen::Create(THolder<CLoadingScreen>& out)
{
    return out = Anims::CreateLayout<CLoadingScreen>(kLayout);
}

CLoadingScreen::~CLoadingScreen()
{
    Unsubscribe();
    // Gone before it finished (the window closed while loading): an application started after it
    // in the same process must be heard.
    if (!m_finished) SoundSuppressed = false;
}

void CLoadingScreen::Init()
{
    CLayoutScreenBase::Init();
    SetPositionXY(512.0f, 384.0f);
    // The pre-built menu's own sounds (its music request among them) must never be heard.
    SoundSuppressed = true;
    if (const THolder<UI::CProgressBar> bar = GetProgressBar()) {
        bar->SetRange(0.0f, static_cast<float>(WarmUpQueue::Instance().RemainingSteps()));
        bar->SetValue(0.0f);
    }
    WarmUpQueue::Instance().GetBuiltEvent().Add(MakeDelegate(this, &CLoadingScreen::OnComponentReady));
    m_subscribed = true;
    CPhotoPuzzleCore::PreparePieceTextures();
}

// The queue holds the stepwise menu; nothing here needs to keep it.
void CLoadingScreen::OnShown()
{
    CLayoutScreenBase::OnShown();
    CMainMenuScreen::CreateStepwise();
}

void CLoadingScreen::OnUpdate(const float& dt)
{
    const THolder<CLoadingScreen> keep(this); // the actions may close this screen
    CLayoutScreenBase::OnUpdate(dt);
    UpdateBar();
}

// While more steps remain than the bar's range the value is below its minimum and is ignored.
void CLoadingScreen::UpdateBar()
{
    if (const THolder<UI::CProgressBar> bar = GetProgressBar())
        bar->SetValue(bar->GetRange() - static_cast<float>(WarmUpQueue::Instance().RemainingSteps()));
}

// Drawn once by the queue, the component has done its work: its textures stay loaded.
void CLoadingScreen::OnComponentReady(THolder<CComponent> component)
{
    if (component) component->Remove(false);
    if (!WarmUpQueue::Instance().IsEmpty()) return;
    UpdateBar(); // the change that follows disables this screen before its next update: show it full
    FinishLoading();
}

void CLoadingScreen::FinishLoading()
{
    if (m_finished) return;
    m_finished = true;
    CProfileManager& profiles = CProfileManager::Instance();
    profiles.SetCustomCursor(profiles.GetCurrentProfile().customCursor != 0);
    Unsubscribe();
    SoundSuppressed = false;
    if (!profiles.GetCurrentProfile().displayName.empty()) {
        ChangeScreen(THolder<UI::CScreenBase>(this), MainMenuScreenFactory(), CreateFadeEffect(), true);
        return;
    }
    // First start: the editor alone, without Cancel; its OK makes the profile and opens the menu.
    const THolder<CEditPlayerScreen> editor = PushDialogWithOwnScene<CEditPlayerScreen>();
    editor->HideCancel();
    QueueScreenChange(THolder<UI::CScreenBase>(this), THolder<UI::CScreenBase>(editor),
                      CreateHideEffect(true, true, kLoadingPopupSeconds, true), true, true);
}

void CLoadingScreen::Unsubscribe()
{
    if (!m_subscribed) return;
    m_subscribed = false;
    WarmUpQueue::Instance().GetBuiltEvent().Remove(MakeDelegate(this, &CLoadingScreen::OnComponentReady));
}

} // namespace Screens
