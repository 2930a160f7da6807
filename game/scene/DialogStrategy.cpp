/*
 * Runs a dialog from request to end. A start value stores the id in the current profile and opens
 * a window; Update then polls that window, posts the speaker's script event and, once it has
 * finished, closes it. Closing raises the window's close event, which posts the closed value and
 * lifts the two blocking flags. Leaving midway keeps the id in the profile, so Start can open the
 * dialog again.
 */
#include "game/scene/DialogStrategy.h"
#include "anims/registry/Catalogue.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "core2/Delegate.h"
#include "core2/StringUtils.h"
#include "game/scene/DialogBubbleBase.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/StoryRules.h"

using namespace State;

namespace ISpy {

namespace {

std::string& PendingDialog() { return CProfileManager::Instance().GetCurrentProfile().pendingDialogId; }

} // namespace

CDialogStrategy::~CDialogStrategy() { DialogWindow = nullptr; }

Core::THolder<CDialogStrategy> CDialogStrategy::Create()
{
    return Core::THolder<CDialogStrategy>(new CDialogStrategy());
}

std::list<ScreenValueType> CDialogStrategy::GetValueTypes() { return {StartDialog}; }

void CDialogStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    if (type != StartDialog) return;
    // Removing raises the close event: the old window's flags are popped before the new ones go on.
    if (DialogWindow) DialogWindow->Remove(false);
    // Stored before opening: PostSpeakerEventOnce and EndDialog read the id from the profile, not
    // from the window.
    PendingDialog() = data.Text;
    OpenDialog(Core::Utf8ToWide(data.Text));
}

void CDialogStrategy::OpenDialog(std::wstring id)
{
    CISpyScreen* screen = GetScreen();
    if (!screen) return;
    // Other dialogs leave the flag alone: PostSpeakerEventOnce finds no rule for them anyway.
    if (FindSpeakerEvent(Core::WideToUtf8(id))) m_speakerEventPosted = false;
    screen->PushFlags(kBlockHudFlag);
    screen->PushFlags(kBlockSceneFlag);
    DialogWindow = Anims::CreateCatalogued<CDialogContainer>(L"CDialogView");
    DialogWindow->SetLayer(kWindowLayer);
    DialogWindow->SetBigScroll(Anims::CreateCatalogued<CDialogBubbleBase>(L"CDialogScrollBig"));
    DialogWindow->SetSmallScroll(Anims::CreateCatalogued<CDialogBubbleBase>(L"CDialogScrollSmall"));
    DialogWindow->Open(std::move(id));
    DialogWindow->GetCloseEvent().Add(Core::MakeDelegate(this, &CDialogStrategy::OnDialogClosed));
    if (Core::THolder<Core::UI::CControlBase> hud = screen->GetHudPanel()) {
        hud->AddChild(Core::THolder<Core::CComponent>(DialogWindow));
        hud->AddControl(Core::THolder<Core::UI::CControlBase>(DialogWindow));
    }
}

void CDialogStrategy::OnDialogClosed(Core::THolder<Core::UI::CControlBase>)
{
    // Receivers of the closed value run while both flags are still set, as SendValue delivers
    // before it returns.
    Post(DialogWindowClosed, CScreenValueData());
    if (CISpyScreen* screen = GetScreen()) {
        screen->PopFlags(kBlockHudFlag);
        screen->PopFlags(kBlockSceneFlag);
    }
}

void CDialogStrategy::Update(float)
{
    if (!DialogWindow) return;
    // Checked before the end, so a speaker who comes up in the last update still gets the event.
    PostSpeakerEventOnce();
    if (DialogWindow->Finished) EndDialog();
}

void CDialogStrategy::PostSpeakerEventOnce()
{
    if (m_speakerEventPosted) return;
    const SpeakerEventRule* rule = FindSpeakerEvent(PendingDialog());
    if (!rule || DialogWindow->GetCurrentSpeaker() != rule->speaker) return;
    m_speakerEventPosted = true;
    Post(ScriptEvent, CScreenValueData(rule->event));
}

void CDialogStrategy::EndDialog()
{
    // The second holder keeps the window alive while its close event runs.
    Core::THolder<CDialogContainer> window = DialogWindow;
    window->Remove(false);
    DialogWindow = nullptr;
    window = nullptr;
    // A copy, as PendingDialog returns the profile's own string, which receivers of the end event
    // could change before the help check.
    const std::string ended = PendingDialog();
    const auto& endEvents = CGameData::Instance().dialogEndEvents;
    if (auto it = endEvents.find(ended); it != endEvents.end()) Post(ScriptEvent, CScreenValueData(it->second.event));
    if (OpensHelpAfter(ended)) {
        if (CISpyScreen* screen = GetScreen()) screen->ShowHelpEvent.Invoke();
    }
    PendingDialog().clear();
    Post(DialogEnded, CScreenValueData(0));
}

void CDialogStrategy::Leave()
{
    if (!DialogWindow) return;
    // Unhooked first, so this removal neither posts the closed value nor pops the flags.
    DialogWindow->GetCloseEvent().Remove(Core::MakeDelegate(this, &CDialogStrategy::OnDialogClosed));
    DialogWindow->Remove(false);
    DialogWindow = nullptr;
}

bool CDialogStrategy::Start()
{
    const std::string pending = PendingDialog();
    if (!pending.empty()) OpenDialog(Core::Utf8ToWide(pending));
    return true;
}

void CDialogStrategy::Post(ScreenValueType type, CScreenValueData data)
{
    if (CISpyScreen* screen = GetScreen()) screen->SendValue(type, std::move(data));
}

} // namespace ISpy
