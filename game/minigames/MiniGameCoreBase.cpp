#include "game/minigames/MiniGameCoreBase.h"
#include "anims/controls/Anchors.h"
#include "state/ProfileManager.h"
#include "core2/Device.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/Label.h"
#include "core2/Rect.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "core2/WaitAction.h"
#include "platform/EngineLog.h"
#include "platform/EngineInterface.h"
#include "game/minigames/PuzzleSounds.h"
#include <cmath>

using Core::THolder;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kEntryDelay = 0.5f;
constexpr float kWinExitFadeSeconds = 0.5f;
constexpr float kSpotWidth = 98.0f;
constexpr float kSpotHeight = 34.0f;
constexpr float kPixelsPerSecond = kSpotWidth / CMiniGameCoreBase::kSkipRechargeSeconds;
constexpr float kButtonLiveAlpha = 0.95f;
constexpr std::int32_t kBannerLayerOffset = 300;
using minigames::kChargedSound;
constexpr char kCompleteSound[] = "The level is complete";

using minigames::PlayOnce;

void SetCaption(const CMiniGameCoreBase::ControlHolder& button, const wchar_t* id)
{
    auto label = Core::DynamicCast<Core::CLabel>(button->FindChild(L"Label"));
    if (label) label->SetText(Core::GetText(id, L"UI"));
}

void Disable(const CMiniGameCoreBase::ControlHolder& button)
{
    if (button) button->SetEnabled(false);
}

void SetAlphaOf(const THolder<Core::CComponent>& part, float alpha)
{
    if (part) part->SetAlpha(alpha);
}

float WorldAlpha(const THolder<Core::CComponent>& part) { return part ? part->GetWorldAlpha() : 0.0f; }

bool IsLive(const CMiniGameCoreBase::ControlHolder& sender) { return sender && sender->GetWorldAlpha() > kButtonLiveAlpha; }

} // namespace

CMiniGameCoreBase::CMiniGameCoreBase() = default;

CMiniGameCoreBase::~CMiniGameCoreBase()
{
    StopAwaitingBuild();
    ClearActions();
}

std::string CMiniGameCoreBase::CurrentKey()
{
    return CProfileManager::Instance().GetCurrentProfile().gameState.lastMinigame;
}

MinigameRecord& CMiniGameCoreBase::Record(const std::string& key)
{
    return Core::InsertKeyed(CProfileManager::Instance().GetCurrentProfile().gameState.minigames, key);
}

void CMiniGameCoreBase::Activate()
{
    gameKey = CurrentKey();
    skipSeconds = std::fabs(Record(gameKey).skipSeconds);
    busy = false;
    // Every release on the screen reaches the core, so a drag never ends unseen.
    SetHitRect(Core::Rect(0, 1024, 0, 768));
    GetFrame(frameAnim);
    if (!frameAnim && AwaitStepwiseBuild()) return;
    if (!frameAnim) {
        platform::LogLine("mini-game " + gameKey + ": the layout has no frame");
        return;
    }
    BindFrameParts();
    baseLayer = frameAnim->GetLayer() + 1;
    if (IsSolved()) {
        busy = true;
        m_openedSolved = true;
        ShowSolvedState();
    } else {
        StartEntry();
    }
}

bool CMiniGameCoreBase::IsTreeBuilt(const Core::CContainer& node)
{
    if (!node.IsBuildReady()) return false;
    for (const auto& child : node.GetChildren()) {
        auto* container = dynamic_cast<const Core::CContainer*>(child.Get());
        if (container && !IsTreeBuilt(*container)) return false;
    }
    return true;
}

bool CMiniGameCoreBase::AwaitStepwiseBuild()
{
    if (GetBuildStepCount() <= 0 || m_awaitingBuild) return m_awaitingBuild;
    m_awaitingBuild = true;
    WarmUpQueue::Instance().GetBuiltEvent().Add(MakeDelegate(this, &CMiniGameCoreBase::OnBuilt));
    return true;
}

void CMiniGameCoreBase::StopAwaitingBuild()
{
    if (!m_awaitingBuild) return;
    m_awaitingBuild = false;
    WarmUpQueue::Instance().GetBuiltEvent().Remove(MakeDelegate(this, &CMiniGameCoreBase::OnBuilt));
}

void CMiniGameCoreBase::OnBuilt(THolder<Core::CComponent> built)
{
    // The frame and its buttons are queued behind the layout: wait until the whole tree is built.
    if (!built || !IsTreeBuilt(*this)) return;
    StopAwaitingBuild();
    Activate();
}

void CMiniGameCoreBase::BindFrameParts()
{
    CMiniGameCoreAnim& frame = *frameAnim;
    frame.GetExitSpot(exitSpot);
    frame.GetSkipSpot(skipSpot);
    if (skipSpot) skipSpotOrigin = skipSpot->GetPosition();
    frame.GetResetSpot(resetSpot);
    frame.GetMinigamesPanel(framePanel);

    ControlHolder button;
    BindButton(skipButton, frame.GetSkipButton(button), L"BtnSkip", &CMiniGameCoreBase::OnSkipButton);
    if (skipButton) {
        if (skipSeconds <= 0.1f) {
            SetAlphaOf(skipSpot, 0);
            skipButton->SetEnabled(true);
        } else {
            skipButton->SetEnabled(false);
            UpdateSkipCharge(0);
        }
    }
    BindButton(exitButton, frame.GetExitButton(button), L"BtnExit", &CMiniGameCoreBase::OnExitButton);
    BindButton(winExitButton, frame.GetWinExitButton(button), L"WinExit", &CMiniGameCoreBase::OnWinExitButton);
    BindButton(resetButton, frame.GetResetButton(button), L"BtnReset", &CMiniGameCoreBase::OnResetButton);
}

void CMiniGameCoreBase::BindButton(ControlHolder& slot, ControlHolder button, const wchar_t* caption,
                                   void (CMiniGameCoreBase::*handler)(ControlHolder, const Core::Vector2&,
                                                                      Core::Input::Key))
{
    slot = std::move(button);
    if (!slot) {
        platform::LogLine("mini-game " + gameKey + ": the frame lacks a button");
        return;
    }
    slot->GetClickEvent().Add(MakeDelegate(this, handler));
    AddControl(slot);
    SetCaption(slot, caption);
}

void CMiniGameCoreBase::Unsubscribe(const ControlHolder& button,
                                    void (CMiniGameCoreBase::*handler)(ControlHolder, const Core::Vector2&,
                                                                       Core::Input::Key))
{
    if (button) button->GetClickEvent().Remove(MakeDelegate(this, handler));
}

void CMiniGameCoreBase::StartEntry()
{
    frameAnim->SetAlpha(0);
    AddAction(Core::CWaitAction::Create(kEntryDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ShowEntryMessage)));
}

void CMiniGameCoreBase::Init() {}

void CMiniGameCoreBase::OnUpdate(const float& dt)
{
    if (m_closed) return;
    UpdateSkipCharge(dt);
    UpdateActions(dt);
}

void CMiniGameCoreBase::UpdateSkipCharge(float dt)
{
    if (skipSeconds <= 0) return;
    skipSeconds -= dt;
    const float width = skipSeconds * kPixelsPerSecond;
    if (skipSpot) {
        skipSpot->SetScaleXY(width, kSpotHeight);
        skipSpot->SetPositionXY(skipSpotOrigin.x + (kSpotWidth - width) * 0.5f, skipSpot->GetPosition().y);
    }
    if (skipSeconds > 0) return;
    if (skipButton) skipButton->SetEnabled(true);
    PlayOnce(kChargedSound);
    SetAlphaOf(skipSpot, 0);
}

void CMiniGameCoreBase::FadeOut(const PartHolder& part, float from, float seconds)
{
    if (!part) return;
    AddAction(Core::MakeFadeAction(part, seconds, Core::DoLineStrategy<float>::Create(from, 0.0f), false));
}

void CMiniGameCoreBase::Leave()
{
    busy = true;
    Unsubscribe(skipButton, &CMiniGameCoreBase::OnSkipButton);
    Unsubscribe(exitButton, &CMiniGameCoreBase::OnExitButton);
    Unsubscribe(resetButton, &CMiniGameCoreBase::OnResetButton);
    FadeOut(skipButton, WorldAlpha(skipButton), kFadeSeconds);
    FadeOut(resetButton, WorldAlpha(resetButton), kFadeSeconds);
    FadeOut(exitButton, WorldAlpha(exitButton), kFadeSeconds);
    FadeOut(skipSpot, WorldAlpha(skipSpot), kFadeSeconds);
    FadeOut(resetSpot, WorldAlpha(resetButton), kFadeSeconds);
    FadeOut(exitSpot, WorldAlpha(exitButton), kFadeSeconds);
    if (EngineInterface* engine = Core::CDevice::Instance().GetEngine())
        engine->System_SetStateBool(HideMouse, false);
}

void CMiniGameCoreBase::Finish()
{
    Leave();
    SaveState();
    RaiseFinish(1);
}

void CMiniGameCoreBase::Skip() { Finish(); }

void CMiniGameCoreBase::RaiseFinish(int result)
{
    THolder<Core::CComponent> keep = KeepAlive();
    finishEvent.Invoke(result);
}

void CMiniGameCoreBase::Win()
{
    if (Host()) Host()->Remark("");
    for (const ControlHolder* button : {&skipButton, &resetButton, &exitButton}) {
        Disable(*button);
        FadeOut(*button, WorldAlpha(*button), kFadeSeconds);
    }
    FadeOut(skipSpot, WorldAlpha(skipSpot), kFadeSeconds);
    AddAction(Core::CWaitAction::Create(kFadeSeconds))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ShowWinExit)));
    skipSeconds = 0;
    Leave();
    SaveState();
    if (!winBanner) MakeWinBanner();
    PlayOnce(kCompleteSound);
}

void CMiniGameCoreBase::ShowWinExit()
{
    if (!winExitButton) return;
    AddAction(Core::MakeFadeAction(winExitButton, kWinExitFadeSeconds, Core::DoLineStrategy<float>::Create(0.0f, 1.0f),
                                   false));
}

void CMiniGameCoreBase::MakeWinBanner()
{
    winBanner = Anims::CWinAnimation::Create();
    if (!winBanner) return;
    THolder<Core::CLabel> label;
    if (winBanner->GetLabel(label)) label->SetText(Core::GetText(L"WinAnim", L"UI"));
    winBanner->SetPositionXY(0, 0);
    winBanner->SetLayer(baseLayer + kBannerLayerOffset);
    AddChild(winBanner);
}

void CMiniGameCoreBase::ShowSolvedState()
{
    for (const ControlHolder* button : {&skipButton, &resetButton, &exitButton}) {
        Disable(*button);
        SetAlphaOf(*button, 0);
    }
    SetAlphaOf(skipSpot, 0);
    SetAlphaOf(framePanel, 1);
    SetAlphaOf(winExitButton, 1);
    SetAlphaOf(exitSpot, 0);
    PlayOnce(kCompleteSound);
}

void CMiniGameCoreBase::ClearBusy() { busy = false; }

void CMiniGameCoreBase::Reset() {}

void CMiniGameCoreBase::SaveState()
{
    if (!gameKey.empty()) Record(gameKey).skipSeconds = skipSeconds;
}

void CMiniGameCoreBase::SetupLevel() {}

void CMiniGameCoreBase::ShowEntryMessage()
{
    if (!frameAnim) return;
    AddAction(Core::MakeFadeAction(frameAnim, kFadeSeconds,
                                   Core::DoLineStrategy<float>::Create(frameAnim->GetWorldAlpha(), 1.0f), false));
}

bool CMiniGameCoreBase::OnStart(std::string) { return false; }

std::int32_t CMiniGameCoreBase::UseItem(std::string) { return 0; }

void CMiniGameCoreBase::OnSkipButton(ControlHolder sender, const Core::Vector2&, Core::Input::Key)
{
    if (IsLive(sender)) Skip();
}

void CMiniGameCoreBase::OnResetButton(ControlHolder sender, const Core::Vector2&, Core::Input::Key)
{
    if (IsLive(sender) && !busy) Reset();
}

void CMiniGameCoreBase::OnExitButton(ControlHolder sender, const Core::Vector2&, Core::Input::Key)
{
    if (!IsLive(sender)) return;
    Leave();
    SaveState();
    RaiseFinish(0);
}

void CMiniGameCoreBase::OnWinExitButton(ControlHolder sender, const Core::Vector2&, Core::Input::Key)
{
    if (!sender || sender->GetWorldAlpha() < 1.0f) return;
    Unsubscribe(winExitButton, &CMiniGameCoreBase::OnWinExitButton);
    RaiseFinish(1);
}

THolder<CMiniGameCoreAnim>& CMiniGameCoreBase::GetFrame(THolder<CMiniGameCoreAnim>& out) { return out = nullptr; }

bool CMiniGameCoreBase::IsSolved() { return false; }

CMiniGameCoreBase::PartHolder CMiniGameCoreBase::FindNamedChild(const std::string& name)
{
    const ChildMap& map = GetChildMap();
    auto it = map.find(name);
    if (it != map.end() && it->second) return it->second;
    platform::LogLine("mini-game " + gameKey + ": no child named " + name);
    return nullptr;
}

void CMiniGameCoreBase::OnMouseDown(const Core::Vector2& point, Core::Input::Key key)
{
    CControlBase::OnMouseDown(point, key);
    if (IsCarrying()) {
        EndCarry(point);
        return;
    }
    OnPress(point, key);
}

void CMiniGameCoreBase::OnMouseDownOutside(const Core::Vector2& point, Core::Input::Key key)
{
    CControlBase::OnMouseDownOutside(point, key);
    EndCarry(point);
}

void CMiniGameCoreBase::OnMouseUp(const Core::Vector2& point, Core::Input::Key key)
{
    CControlBase::OnMouseUp(point, key);
    EndCarry(point);
}

void CMiniGameCoreBase::OnMouseUpOutside(const Core::Vector2& point, Core::Input::Key key)
{
    CControlBase::OnMouseUpOutside(point, key);
    EndCarry(point);
}

void CMiniGameCoreBase::OnPress(const Core::Vector2&, Core::Input::Key) {}

void CMiniGameCoreBase::Drop(const Core::Vector2&) {}

void CMiniGameCoreBase::EndCarry(const Core::Vector2& point)
{
    if (!IsCarrying()) return;
    Drop(point);
    m_carried = nullptr;
}

void CMiniGameCoreBase::OnClose()
{
    THolder<Core::CComponent> keep = KeepAlive();
    m_closed = true;
    StopAwaitingBuild();
    ClearActions();
    WriteState();
    ReleaseParts();
    CControlBase::OnClose();
}

void CMiniGameCoreBase::StoreState()
{
    if (!m_closed) WriteState();
}

void CMiniGameCoreBase::WriteState()
{
    SaveState();
    if (!gameKey.empty()) Record(gameKey).skipSeconds = skipSeconds;
}

void CMiniGameCoreBase::ReleaseParts()
{
    m_carried = nullptr;
    exitButton = nullptr;
    resetButton = nullptr;
    skipButton = nullptr;
    winExitButton = nullptr;
    skipSpot = nullptr;
    framePanel = nullptr;
    resetSpot = nullptr;
    exitSpot = nullptr;
    frameAnim = nullptr;
    winBanner = nullptr;
}
