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
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "core2/WaitAction.h"
#include "platform/EngineLog.h"
#include "game/minigames/SkipCaption.h"
#include "platform/EngineInterface.h"
#include "platform/OsServices.h"
#include "game/minigames/PuzzleSounds.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/BackedLine.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace State;

namespace Minigames {

using Core::THolder;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kEntryDelay = 0.5f;
constexpr float kWinExitFadeSeconds = 0.5f;
constexpr float kSpotWidth = 98.0f;
constexpr float kSpotHeight = 34.0f;
constexpr float kPixelsPerSecond = kSpotWidth / CMiniGameCoreBase::kSkipRechargeSeconds;
constexpr float kButtonLiveAlpha = 0.95f;
constexpr float kPressableAlpha = 0.7f;
// A point off the screen: a button asked about it leaves its hover.
constexpr Core::Vector2 kNowhere{-10000.0f, -10000.0f};
constexpr std::int32_t kBannerLayerOffset = 300;
constexpr float kLongestBannerStep = 0.1f;
constexpr float kBannerTimeSlack = 0.001f;
// The banner has grown in whole this far into its run.
constexpr float kBannerWholeAt = 0.5f;
using Minigames::kChargedSound;
constexpr char kCompleteSound[] = "The level is complete";

using Minigames::PlayOnce;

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

bool IsLive(const CMiniGameCoreBase::ControlHolder& sender)
{
    return sender && sender->GetWorldAlpha() > kButtonLiveAlpha;
}

} // namespace

CMiniGameCoreBase::CMiniGameCoreBase()
{
    // A measuring run plays a headless run's moves into the window (tools/measure/campaign-memory.sh):
    // with QUENLITH_PUZZLE_SEED set in both, every puzzle draws the same lay-out there as it did
    // headless, however long the puzzles before it ran (a drifting hat draws as time goes).
    if (const std::optional<unsigned> seed = Minigames::PuzzleSeed()) Minigames::SeedGameRand(*seed);
}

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
    m_gameKey = CurrentKey();
    m_skipSeconds = std::fabs(Record(m_gameKey).skipSeconds);
    m_busy = false;
    // Every release on the screen reaches the core, so a drag never ends unseen.
    SetHitRect(Core::Rect(0, 1024, 0, 768));
    GetFrame(m_frameAnim);
    if (!m_frameAnim && AwaitStepwiseBuild()) return;
    if (!m_frameAnim) {
        platform::LogLine("mini-game " + m_gameKey + ": the layout has no frame");
        return;
    }
    BindFrameParts();
    m_baseLayer = m_frameAnim->GetLayer() + 1;
    if (IsSolved()) {
        m_busy = true;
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
    CMiniGameCoreAnim& frame = *m_frameAnim;
    frame.GetExitSpot(m_exitSpot);
    frame.GetSkipSpot(m_skipSpot);
    if (m_skipSpot) m_skipSpotOrigin = m_skipSpot->GetPosition();
    frame.GetResetSpot(m_resetSpot);
    frame.GetMinigamesPanel(m_framePanel);

    ControlHolder button;
    BindButton(m_skipButton, frame.GetSkipButton(button), L"BtnSkip", &CMiniGameCoreBase::OnSkipButton);
    if (m_skipButton) {
        if (m_skipSeconds <= 0.1f) {
            SetAlphaOf(m_skipSpot, 0);
            m_skipButton->SetEnabled(true);
        } else {
            ShowSkipCharging(m_skipButton);
            UpdateSkipCharge(0);
        }
    }
    BindButton(m_exitButton, frame.GetExitButton(button), L"BtnExit", &CMiniGameCoreBase::OnExitButton);
    BindButton(m_winExitButton, frame.GetWinExitButton(button), L"WinExit", &CMiniGameCoreBase::OnWinExitButton);
    BindButton(m_resetButton, frame.GetResetButton(button), L"BtnReset", &CMiniGameCoreBase::OnResetButton);
}

void CMiniGameCoreBase::BindButton(ControlHolder& slot, ControlHolder button, const wchar_t* caption,
                                   void (CMiniGameCoreBase::*handler)(ControlHolder, const Core::Vector2&,
                                                                      Core::Input::Key))
{
    slot = std::move(button);
    if (!slot) {
        platform::LogLine("mini-game " + m_gameKey + ": the frame lacks a button");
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
    m_frameAnim->SetAlpha(0);
    m_entryStarted = true;
    AddAction(Core::CWaitAction::Create(kEntryDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::SayEntryLine)));
}

// Escape pressed before the line came cuts it before it is said.
void CMiniGameCoreBase::SayEntryLine()
{
    if (m_openingLineCut)
        FadeInFrame();
    else
        ShowEntryMessage();
}

bool CMiniGameCoreBase::OpeningUnderway() const
{
    if (m_closed || m_openedSolved || m_openingDone) return false;
    // Before the start only while its layout is still built step by step: a layout that has no
    // frame never starts, and its Exit must stay the player's.
    if (!m_entryStarted) return m_awaitingBuild;
    // Not yet come in after its start.
    return !m_frameAnim || m_frameAnim->GetAlpha() < 1.0f;
}

void CMiniGameCoreBase::Init() {}

void CMiniGameCoreBase::OnUpdate(const float& dt)
{
    if (m_closed) return;
    KeepBannerTime(dt);
    UpdateSkipCharge(dt);
    UpdateActions(dt);
    HoldBackFadingButtons();
    if (!m_openingDone && m_entryStarted && m_frameAnim && m_frameAnim->GetAlpha() >= 1.0f) m_openingDone = true;
}

void CMiniGameCoreBase::ProcessMouse(const Core::Vector2& point)
{
    if (!m_closed) HoldBackFadingButtons();
    Core::UI::CControlBase::ProcessMouse(point);
}

// A button answers a click only once it has come in (the handlers ask for more than 0.95 of its
// alpha), and a click reaches its handler a tenth of a second after the release, by when a bar
// coming in (over 0.3 s) has risen by a third: so from 0.7 on every click released is answered.
// Below that the button is shown greyed and lights under no pointer, so that it never looks
// pressable while a press on it would do nothing. Only the buttons held back here are given back.
void CMiniGameCoreBase::HoldBackFadingButtons()
{
    const std::array<const ControlHolder*, 3> buttons{&m_skipButton, &m_resetButton, &m_exitButton};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ControlHolder& button = *buttons[i];
        if (!button) continue;
        const bool live = button->GetWorldAlpha() >= kPressableAlpha;
        if (!live && button->IsEnabled() && button->GetWorldAlpha() > 0.0f) {
            // A pointer already on it leaves it first: come in, it lights again as the pointer meets it.
            if (button->IsHovered()) button->ProcessMouse(kNowhere);
            button->SetEnabled(false);
            m_heldBack[i] = true;
        } else if (live && m_heldBack[i]) {
            m_heldBack[i] = false;
            button->SetEnabled(true);
        }
    }
}

void CMiniGameCoreBase::SetSkipSeconds(float seconds)
{
    m_skipSeconds = seconds;
    if (seconds == 0 || !m_skipButton) return;
    ShowSkipCharging(m_skipButton);
    m_heldBack[0] = false; // not given back as it comes in: only the charge gives it back
}

void CMiniGameCoreBase::UpdateSkipCharge(float dt)
{
    if (m_skipSeconds <= 0) return;
    m_skipSeconds -= dt;
    const float width = m_skipSeconds * kPixelsPerSecond;
    if (m_skipSpot) {
        m_skipSpot->SetScaleXY(width, kSpotHeight);
        m_skipSpot->SetPositionXY(m_skipSpotOrigin.x + (kSpotWidth - width) * 0.5f, m_skipSpot->GetPosition().y);
    }
    if (m_skipSeconds > 0) return;
    if (m_skipButton) m_skipButton->SetEnabled(true);
    ShowSkipCaption(m_skipButton, true);
    PlayOnce(kChargedSound);
    SetAlphaOf(m_skipSpot, 0);
}

void CMiniGameCoreBase::FadeOut(const PartHolder& part, float from, float seconds)
{
    if (!part) return;
    AddAction(Core::MakeFadeAction(part, seconds, Core::DoLineStrategy<float>::Create(from, 0.0f), false));
}

CMiniGameCoreBase::ControlHolder CMiniGameCoreBase::ShownWayOut() const
{
    if (m_closed) return nullptr;
    for (const ControlHolder& button : {m_winExitButton, m_exitButton})
        if (button && button->IsVisible() && button->IsEnabled() && button->GetWorldAlpha() > 0.0f) return button;
    return nullptr;
}

void CMiniGameCoreBase::Leave()
{
    m_busy = true;
    Unsubscribe(m_skipButton, &CMiniGameCoreBase::OnSkipButton);
    Unsubscribe(m_exitButton, &CMiniGameCoreBase::OnExitButton);
    Unsubscribe(m_resetButton, &CMiniGameCoreBase::OnResetButton);
    FadeOut(m_skipButton, WorldAlpha(m_skipButton), kFadeSeconds);
    FadeOut(m_resetButton, WorldAlpha(m_resetButton), kFadeSeconds);
    FadeOut(m_exitButton, WorldAlpha(m_exitButton), kFadeSeconds);
    FadeOut(m_skipSpot, WorldAlpha(m_skipSpot), kFadeSeconds);
    FadeOut(m_resetSpot, WorldAlpha(m_resetButton), kFadeSeconds);
    FadeOut(m_exitSpot, WorldAlpha(m_exitButton), kFadeSeconds);
    // A win that a store brings about leaves the pointer alone: the store comes as the puzzle or the
    // program ends, perhaps with the display already gone.
    if (m_storing) return;
    if (EngineInterface* engine = Core::CDevice::Instance().GetEngine()) engine->System_SetStateBool(HideMouse, false);
}

void CMiniGameCoreBase::Finish()
{
    Leave();
    SaveState();
    RaiseFinish(1);
}

void CMiniGameCoreBase::Skip() { SkipAtOnce(); }

void CMiniGameCoreBase::SkipAtOnce()
{
    ShowSkippedEnd();
    // The puzzle starts fading at once: "Solved!" stands whole from the press, or it would still be
    // growing in while its puzzle goes.
    if (m_winBanner) m_bannerClock = std::max(m_bannerClock, kBannerWholeAt);
    Finish();
}

void CMiniGameCoreBase::ShowSkippedEnd()
{
    m_skipped = true;
    if (Host()) Host()->Remark("");
    m_skipSeconds = 0;
    if (!m_winBanner) MakeWinBanner();
    PlayOnce(kCompleteSound);
}

void CMiniGameCoreBase::RaiseFinish(int result)
{
    THolder<Core::CComponent> keep = KeepAlive();
    m_finishEvent.Invoke(result);
}

void CMiniGameCoreBase::RaiseSolvedNow()
{
    THolder<Core::CComponent> keep = KeepAlive();
    m_solvedEvent.Invoke();
}

void CMiniGameCoreBase::Win()
{
    if (Host()) Host()->Remark("");
    for (const ControlHolder* button : {&m_skipButton, &m_resetButton, &m_exitButton}) {
        Disable(*button);
        FadeOut(*button, WorldAlpha(*button), kFadeSeconds);
    }
    FadeOut(m_skipSpot, WorldAlpha(m_skipSpot), kFadeSeconds);
    AddAction(Core::CWaitAction::Create(kFadeSeconds))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ShowWinExit)));
    m_skipSeconds = 0;
    Leave();
    SaveState();
    RaiseSolvedNow();
    if (!m_winBanner) MakeWinBanner();
    PlayOnce(kCompleteSound);
}

void CMiniGameCoreBase::ShowWinExit()
{
    if (!m_winExitButton) return;
    AddAction(Core::MakeFadeAction(m_winExitButton, kWinExitFadeSeconds,
                                   Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
}

void CMiniGameCoreBase::MakeWinBanner()
{
    m_winBanner = Anims::CWinAnimation::Create();
    m_bannerClock = 0.0f;
    if (!m_winBanner) return;
    THolder<Core::CLabel> label;
    if (m_winBanner->GetLabel(label)) label->SetText(Core::GetText(L"WinAnim", L"UI"));
    m_winBanner->SetPositionXY(0, 0);
    m_winBanner->SetLayer(m_baseLayer + kBannerLayerOffset);
    AddChild(m_winBanner);
}

// The banner plays on the frame time, which a long frame (the win's sound and words loading, a busy
// machine) would eat: it would show for a moment, or not at all. Each frame counts for at most a
// tenth of a second of its time, so that it shows for its full time in frames seen.
void CMiniGameCoreBase::KeepBannerTime(float dt)
{
    if (!m_winBanner || m_bannerClock >= m_winBanner->GetEnd()) return;
    m_bannerClock = std::min(m_bannerClock + std::clamp(dt, 0.0f, kLongestBannerStep), m_winBanner->GetEnd());
    if (m_winBanner->IsPlaying() && std::fabs(m_winBanner->GetTime() - m_bannerClock) < kBannerTimeSlack) return;
    if (!m_winBanner->IsPlaying()) m_winBanner->Play();
    m_winBanner->SetTime(m_bannerClock);
    m_winBanner->Update(0.0f);
}

void CMiniGameCoreBase::ShowSolvedState()
{
    for (const ControlHolder* button : {&m_skipButton, &m_resetButton, &m_exitButton}) {
        Disable(*button);
        SetAlphaOf(*button, 0);
    }
    SetAlphaOf(m_skipSpot, 0);
    SetAlphaOf(m_framePanel, 1);
    SetAlphaOf(m_winExitButton, 1);
    SetAlphaOf(m_exitSpot, 0);
    PlayOnce(kCompleteSound);
}

void CMiniGameCoreBase::ClearBusy() { m_busy = false; }

void CMiniGameCoreBase::Reset() {}

void CMiniGameCoreBase::SaveState()
{
    if (!m_gameKey.empty()) Record(m_gameKey).skipSeconds = m_skipSeconds;
}

void CMiniGameCoreBase::SetupLevel() {}

void CMiniGameCoreBase::ShowEntryMessage()
{
    // The puzzle first says what it wants; the host brings the frame in once the line is read.
    const std::string line = EntryLine();
    if (Host() && !line.empty()) {
        Host()->Remark(line);
        return;
    }
    FadeInFrame();
}

std::string CMiniGameCoreBase::EntryLine() const
{
    const auto written = [](const std::string& key) {
        const std::wstring id = Core::WideCopy(key);
        return Core::GetText(id, L"TEXTS") != L"TEXTS." + id;
    };
    for (const std::string& key : {m_gameKey + "_entry_" + std::to_string(m_levelIndex), m_gameKey + "_entry"})
        if (written(key)) return key;
    return {};
}

CMiniGameCoreBase::FrameState CMiniGameCoreBase::GetFrameState() const
{
    if (!m_frameAnim || m_frameAnim->GetAlpha() >= 1.0f) return FrameState::In;
    return m_frameAnim->GetAlpha() <= 0.0f ? FrameState::Out : FrameState::ComingIn;
}

void CMiniGameCoreBase::FadeInFrame()
{
    if (!m_frameAnim) return;
    AddAction(Core::MakeFadeAction(m_frameAnim, kFadeSeconds,
                                   Core::DoLineStrategy<float>::Create(m_frameAnim->GetWorldAlpha(), 1.0f), false));
}

bool CMiniGameCoreBase::OnStart(std::string) { return false; }

std::int32_t CMiniGameCoreBase::UseItem(std::string) { return 0; }

void CMiniGameCoreBase::OnSkipButton(ControlHolder sender, const Core::Vector2&, Core::Input::Key)
{
    if (IsLive(sender)) Skip();
}

void CMiniGameCoreBase::OnResetButton(ControlHolder sender, const Core::Vector2&, Core::Input::Key)
{
    if (IsLive(sender) && !m_busy) Reset();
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
    Unsubscribe(m_winExitButton, &CMiniGameCoreBase::OnWinExitButton);
    RaiseFinish(1);
}

THolder<CMiniGameCoreAnim>& CMiniGameCoreBase::GetFrame(THolder<CMiniGameCoreAnim>& out) { return out = nullptr; }

bool CMiniGameCoreBase::IsSolved() { return false; }

CMiniGameCoreBase::PartHolder CMiniGameCoreBase::FindNamedChild(const std::string& name)
{
    const ChildMap& map = GetChildMap();
    auto it = map.find(name);
    if (it != map.end() && it->second) return it->second;
    platform::LogLine("mini-game " + m_gameKey + ": no child named " + name);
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
    if (m_closed) return;
    THolder<Core::CComponent> keep = KeepAlive();
    m_storing = true;
    SettleMoves();
    m_storing = false;
    if (!m_closed) WriteState();
}

// Steps long enough to end any flight or wait in one pass or two; a step that never ends (none of
// the puzzles has one) is cut after a minute of play.
constexpr float kSettleStep = 1.0f;
constexpr int kSettlePasses = 60;

void CMiniGameCoreBase::SettleMoves()
{
    // A layout still built step by step has no board to move yet. Once it stands, the board takes
    // moves while the opening line is up: they settle together with the opening's own steps.
    if (!m_entryStarted && m_awaitingBuild) return;
    for (int pass = 0; pass < kSettlePasses && !m_closed && !GetRunningActions().empty(); ++pass)
        UpdateActions(kSettleStep);
}

void CMiniGameCoreBase::WriteState()
{
    SaveState();
    if (!m_gameKey.empty()) Record(m_gameKey).skipSeconds = m_skipSeconds;
}

void CMiniGameCoreBase::ReleaseParts()
{
    m_carried = nullptr;
    m_exitButton = nullptr;
    m_resetButton = nullptr;
    m_skipButton = nullptr;
    m_winExitButton = nullptr;
    m_skipSpot = nullptr;
    m_framePanel = nullptr;
    m_resetSpot = nullptr;
    m_exitSpot = nullptr;
    m_frameAnim = nullptr;
    m_winBanner = nullptr;
}

// Words keep this far clear of the row (or the foot) they stand above.
constexpr float kGapAboveLinesFloor = 4.0f;

float CMiniGameCoreBase::LowestLineEnd() const
{
    return LinesFloor(m_host && m_host->HasInventoryRow()) - kGapAboveLinesFloor;
}

std::optional<float> LinesFloorFor(const Core::CComponent& component)
{
    for (Core::THolder<Core::CContainer> up = Core::ParentContainerOf(component); up; up = Core::ParentContainerOf(*up))
        if (const auto core = Core::DynamicCast<CMiniGameCoreBase>(up)) return core->LowestLineEnd();
    return std::nullopt;
}

} // namespace Minigames
