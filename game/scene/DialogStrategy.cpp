#include "game/scene/DialogStrategy.h"
#include "anims/insets/DialogLooks.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "core2/Delegate.h"
#include "core2/StringUtils.h"
#include "game/scene/ISpyScreen.h"

namespace ISpy {

namespace {

constexpr const char* kHatDialog = "ch4_forecastlewelldeck_afterhatfishing";
constexpr const wchar_t* kHatSpeaker = L"RICHARDBARTHOLOMEW";
constexpr const char* kHelpDialog = "ch0_professorsroom_entry";

std::string& PendingDialog() { return CProfileManager::Instance().GetCurrentProfile().pendingDialogId; }

} // namespace

CDialogStrategy::~CDialogStrategy() { DialogWindow = nullptr; }

Core::THolder<CDialogStrategy> CDialogStrategy::Create() { return Core::THolder<CDialogStrategy>(new CDialogStrategy()); }

std::list<ScreenValueType> CDialogStrategy::GetValueTypes() { return {StartDialog}; }

void CDialogStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    if (type != StartDialog) return;
    // Removing raises the close event: the old window's flags are popped before the new ones go on.
    if (DialogWindow) DialogWindow->Remove(false);
    PendingDialog() = data.Text;
    OpenDialog(Core::Utf8ToWide(data.Text));
}

void CDialogStrategy::OpenDialog(std::wstring id)
{
    CISpyScreen* screen = GetScreen();
    if (!screen) return;
    if (Core::WideToUtf8(id) == kHatDialog) m_removeHatPosted = false;
    screen->PushFlags(kBlockHudFlag);
    screen->PushFlags(kBlockSceneFlag);
    Core::THolder<Anims::CDialogView> view = Anims::CDialogView::Create();
    DialogWindow = Core::THolder<CDialogContainer>(view);
    DialogWindow->SetLayer(kWindowLayer);
    DialogWindow->SetBigScroll(Core::THolder<CDialogBubbleBase>(Anims::CDialogScrollBig::Create()));
    DialogWindow->SetSmallScroll(Core::THolder<CDialogBubbleBase>(Anims::CDialogScrollSmall::Create()));
    DialogWindow->Open(std::move(id));
    DialogWindow->GetCloseEvent().Add(Core::MakeDelegate(this, &CDialogStrategy::OnDialogClosed));
    if (Core::THolder<Core::UI::CControlBase> hud = screen->GetHudPanel()) {
        hud->AddChild(Core::THolder<Core::CComponent>(DialogWindow));
        hud->AddControl(Core::THolder<Core::UI::CControlBase>(DialogWindow));
    }
}

void CDialogStrategy::OnDialogClosed(Core::THolder<Core::UI::CControlBase>)
{
    Post(DialogWindowClosed, CScreenValueData());
    if (CISpyScreen* screen = GetScreen()) {
        screen->PopFlags(kBlockHudFlag);
        screen->PopFlags(kBlockSceneFlag);
    }
}

void CDialogStrategy::Update(float)
{
    if (!DialogWindow) return;
    PostRemoveHatOnce();
    if (DialogWindow->Finished) EndDialog();
}

void CDialogStrategy::PostRemoveHatOnce()
{
    if (m_removeHatPosted || PendingDialog() != kHatDialog || DialogWindow->GetCurrentSpeaker() != kHatSpeaker) return;
    m_removeHatPosted = true;
    Post(ScriptEvent, CScreenValueData("remove_hat"));
}

void CDialogStrategy::EndDialog()
{
    Core::THolder<CDialogContainer> window = DialogWindow;
    window->Remove(false);
    DialogWindow = nullptr;
    window = nullptr;
    const std::string ended = PendingDialog();
    const auto& endEvents = CGameData::Instance().dialogEndEvents;
    if (auto it = endEvents.find(ended); it != endEvents.end()) Post(ScriptEvent, CScreenValueData(it->second.event));
    if (ended == kHelpDialog) {
        if (CISpyScreen* screen = GetScreen()) screen->ShowHelpEvent.Invoke();
    }
    PendingDialog().clear();
    Post(DialogEnded, CScreenValueData(0));
}

void CDialogStrategy::Leave()
{
    if (!DialogWindow) return;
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
