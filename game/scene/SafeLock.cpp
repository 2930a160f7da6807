#include "game/scene/SafeLock.h"
#include "game/minigames/ScreenPlaces.h"
#include "core2/Device.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/Label.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/StoryRules.h"
#include "platform/EngineInterface.h"
#include "game/minigames/PuzzleSounds.h"
#include "game/minigames/SkipCaption.h"
#include <cmath>
#include <iterator>

namespace ISpy {

namespace {

constexpr float kThreeHalvesPi = 4.712389f;
using Minigames::kHalfTurn;
constexpr float kOpenFadeSeconds = 0.3f;
constexpr float kSpotChargeScale = 0.025f;
constexpr char kNumberSound[] = "Click on an inactive map location";
constexpr char kOpenSound[] = "The turning of the combination dial and the opening of the safe";
using Minigames::kChargedSound;
constexpr char kGripRemark[] = "safe_dial_grip";
constexpr char kWrongRemark[] = "safe_dial_wrong";
constexpr char kWayRemark[] = "safe_dial_way";
// Said as each number but the last is taken: the click alone left the player unsure it counted.
constexpr const char* kTakenRemarks[] = {"safe_dial_taken1", "safe_dial_taken2"};

using Minigames::PlayOnce;

void FadeOut(Core::CActionWorker& runner, const Core::THolder<Core::CComponent>& part)
{
    if (!part) return;
    runner.AddAction(Core::MakeFadeAction(part, kOpenFadeSeconds,
                                          Core::DoLineStrategy<float>::Create(part->GetAlpha(), 0.0f), false));
}

} // namespace

CSafeLock::CSafeLock() = default;

CSafeLock::~CSafeLock() = default;

CSafeLock::PartHolder& CSafeLock::GetLock(PartHolder& out) { return out = nullptr; }

CSafeLock::ControlHolder& CSafeLock::GetSkip(ControlHolder& out) { return out = nullptr; }

CSafeLock::PartHolder& CSafeLock::GetSkipSpot(PartHolder& out) { return out = nullptr; }

void CSafeLock::Init()
{
    CInsetSpecialBase::Init();
    // The scene key decides the combination, and the inset logic hands over the scene only after
    // the init.
    AddAction(Core::CWaitAction::Create(kSetupDelaySeconds))
        ->AddFollowUp(Core::CExecuteAction::Create(Core::MakeDelegate(this, &CSafeLock::SetupCombination)));
    m_opened = false;
    PartHolder spot;
    if (GetSkipSpot(spot)) m_skipSpotHome = spot->GetPosition();
    GetLock(m_dial);
    ControlHolder skip;
    if (GetSkip(skip)) {
        auto label = Core::DynamicCast<Core::CLabel>(skip->FindChild(L"Label"));
        if (label) label->SetText(Core::GetText(L"BtnSkip", L"UI"));
        skip->SetEnabled(false);
        Minigames::ShowSkipCaption(skip, false);
        skip->GetClickEvent().Add(Core::MakeDelegate(this, &CSafeLock::OnSkip));
    }
    m_skipCharge = kSkipChargeSeconds;
    m_button.Reset();
    m_dragging = false;
    m_turn = 0.0f;
    m_step = 0;
    m_grabDialAngle = m_grabCursorAngle = m_lastDialAngle = 0.0f;
    if (m_dial) m_dial->SetAngle(0.0f);
}

void CSafeLock::Remove(bool unloadTextures)
{
    // Running fades hold parts of this look, and the parts hold the look.
    ClearActions();
    ControlHolder skip;
    if (GetSkip(skip)) skip->GetClickEvent().Remove(Core::MakeDelegate(this, &CSafeLock::OnSkip));
    CInsetSpecialBase::Remove(unloadTextures);
    m_dial = nullptr;
}

std::optional<Core::Rect> CSafeLock::ShownButtonBounds()
{
    ControlHolder skip;
    if (!GetSkip(skip) || !skip->IsVisible() || skip->GetWorldAlpha() <= 0.0f) return std::nullopt;
    return skip->GetBounds();
}

void CSafeLock::SetupCombination()
{
    const ISpy::SafeDialRule& dial = ISpy::FindSafeDial(Screen ? Screen->GetSceneName() : std::string());
    m_combination.insert(m_combination.end(), std::begin(dial.combination), std::end(dial.combination));
    m_ringInner = dial.ringInner;
    m_ringOuter = dial.ringOuter;
    SetTurnLimit();
}

void CSafeLock::SetTurnLimit()
{
    if (m_step >= 3 || static_cast<std::size_t>(m_step) >= m_combination.size()) return;
    m_turnLimit = m_combination[m_step] >= 0.0f ? m_turn + kTwoPi : m_turn - kTwoPi;
}

bool CSafeLock::IsOnRing(const Core::Vector2& screenPoint)
{
    if (!m_dial) return false;
    const Core::Vector2 centre = m_dial->LocalToWorld(Core::Vector2{0.0f, 0.0f});
    const float d = std::hypot(screenPoint.x - centre.x, screenPoint.y - centre.y);
    return m_ringInner < d && d < m_ringOuter;
}

float CSafeLock::AngleOf(const Core::Vector2& screenPoint)
{
    const Core::Vector2 local = WorldToLocal(screenPoint);
    const Core::Vector2 dial = m_dial ? m_dial->GetPosition() : Core::Vector2{0.0f, 0.0f};
    float angle = std::atan2(local.y - dial.y, local.x - dial.x) + kAngleOffset;
    if (angle <= 0.0f) angle += kTwoPi;
    return angle;
}

void CSafeLock::OnUpdate(const float& dt)
{
    // The base's update would check the lock every frame; numbers count only on release.
    Core::UI::CControlBase::OnUpdate(dt);
    UpdateActions(dt);
    UpdateSkipCharge(dt);
    if (m_opened) return;
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    if (!engine) return;
    Core::Vector2 mouse;
    engine->Input_GetMousePos(&mouse.x, &mouse.y);
    m_button.Read(Core::Input::GetInputManager());
    if (m_dragging && !m_button.IsHeld()) LetGoOfDial();
    if (m_dragging && m_button.IsHeld()) DragStep(mouse);
    if (!m_dragging && m_button.IsPressed() && !m_combination.empty()) PressDial(mouse);
}

// The screens are given the pointer once more when a release was never read by a frame (the focus
// lost, the window gone): the dial is let go there too, so the turn that opens the safe counts.
void CSafeLock::ProcessMouse(const Core::Vector2& point)
{
    ISpy::CInsetSpecialBase::ProcessMouse(point);
    if (m_dragging && !m_opened && !Core::Input::GetInputManager().IsKeyHeld(Core::Input::KeyLButton)) {
        m_button.Reset();
        LetGoOfDial();
    }
}

void CSafeLock::LetGoOfDial()
{
    m_dragging = false;
    const int step = m_step;
    CheckSolved();
    // Let go off the number: the count stands, and the player is told how it is read (unless told
    // already that this drag went the wrong way).
    if (!m_opened && m_step == step && m_turn != 0.0f && !m_refusalSaid && Screen) Screen->Remark(kWrongRemark);
}

void CSafeLock::PressDial(const Core::Vector2& mouse)
{
    if (!m_dial) return;
    if (IsOnRing(mouse)) {
        StartDrag(mouse);
        return;
    }
    // A press on the dial's middle would turn nothing: the player is told to take its ring.
    const Core::Vector2 centre = m_dial->LocalToWorld(Core::Vector2{0.0f, 0.0f});
    if (Screen && std::hypot(mouse.x - centre.x, mouse.y - centre.y) <= m_ringInner) Screen->Remark(kGripRemark);
}

void CSafeLock::StartDrag(const Core::Vector2& mouse)
{
    m_lastCursorAngle = m_grabCursorAngle = AngleOf(mouse);
    m_grabDialAngle = m_lastDialAngle = m_dial->GetAngle();
    m_dragging = true;
    m_refusalSaid = false;
}

float CSafeLock::AccumulatedTurn(float a, float g) const
{
    const float p = m_lastCursorAngle;
    if (p > kThreeHalvesPi && a < kHalfTurn) return m_turn + std::fabs(p - a - kTwoPi);
    if (p < kHalfTurn && a > kThreeHalvesPi) return m_turn - std::fabs(a - p - kTwoPi);
    const float moved = std::fabs(g - m_lastDialAngle);
    return a > p ? m_turn + moved : m_turn - moved;
}

bool CSafeLock::IsRefused(float v) const
{
    if (m_turn < -kWrongWaySlack && (v > kWrongWaySlack || m_turn < m_turnLimit)) return true;
    return m_turn > kWrongWaySlack && (v < -kWrongWaySlack || m_turn > m_turnLimit);
}

void CSafeLock::DragStep(const Core::Vector2& mouse)
{
    if (static_cast<std::size_t>(m_step) >= m_combination.size()) return;
    const float previousTurn = m_turn;
    float a = AngleOf(mouse);
    float g = m_grabDialAngle - m_grabCursorAngle + a;
    m_turn = AccumulatedTurn(a, g);
    // Near the number the dial creeps onto it, one small step per update, even without motion.
    const float v = m_combination[m_step];
    if (std::fabs(m_turn - v) <= kPullRange) {
        if (v < m_turn) {
            m_turn -= kPullStep;
            a -= kPullStep;
            g -= kPullStep;
            m_grabCursorAngle += kPullStep;
        } else if (v > m_turn) {
            m_turn += kPullStep;
            a += kPullStep;
            g += kPullStep;
            m_grabCursorAngle -= kPullStep;
        }
    }
    if (IsRefused(v)) {
        m_turn = previousTurn;
        // The dial stays where it stopped, and the drag goes on from where the cursor now is: a
        // cursor that ran on round the dial was otherwise later counted as a turn the other way,
        // the dial jumping after it. A turn back then moves the dial at once.
        m_grabDialAngle = m_lastDialAngle;
        m_grabCursorAngle = m_lastCursorAngle = AngleOf(mouse);
        if (!m_refusalSaid && Screen) Screen->Remark(kWayRemark);
        m_refusalSaid = true;
        return;
    }
    m_dial->SetAngle(g);
    m_lastCursorAngle = a;
    m_lastDialAngle = m_dial->GetAngle();
}

bool CSafeLock::IsSolved()
{
    if (m_step < 3 && static_cast<std::size_t>(m_step) < m_combination.size() &&
        std::fabs(m_turn - m_combination[m_step]) <= kNumberTolerance) {
        ++m_step;
        PlayOnce(kNumberSound);
        m_turn = 0.0f;
        SetTurnLimit();
        if (m_step < 3 && Screen) Screen->Remark(kTakenRemarks[m_step - 1]);
    }
    if (m_step == 3) {
        OpenLock();
        return true;
    }
    m_opened = false;
    return false;
}

void CSafeLock::OpenLock()
{
    PlayOnce(kOpenSound);
    m_opened = true;
    ControlHolder skip;
    GetSkip(skip);
    if (skip) skip->GetClickEvent().Remove(Core::MakeDelegate(this, &CSafeLock::OnSkip));
    PartHolder spot;
    GetSkipSpot(spot);
    FadeOut(*this, PartHolder(skip));
    FadeOut(*this, spot);
}

void CSafeLock::OnSkip(ControlHolder, const Core::Vector2&, Core::Input::Key)
{
    if (m_opened) return;
    m_opened = true;
    ControlHolder skip;
    if (GetSkip(skip)) skip->SetVisible(false);
    m_step = 3;
    CheckSolved();
}

void CSafeLock::UpdateSkipCharge(float dt)
{
    if (m_skipCharge <= 0.0f) return;
    m_skipCharge -= dt;
    const float w = m_skipCharge * kSpotWidth * kSpotChargeScale;
    PartHolder spot;
    GetSkipSpot(spot);
    if (spot) {
        spot->SetScaleXY(w, kSpotHeight);
        spot->SetX(m_skipSpotHome.x + (kSpotWidth - w) * 0.5f);
    }
    // A charge that lands on exactly 0 counts as spent too, or the skip would never come on.
    if (m_skipCharge > 0.0f) return;
    ControlHolder skip;
    if (GetSkip(skip)) skip->SetEnabled(true);
    Minigames::ShowSkipCaption(skip, true);
    PlayOnce(kChargedSound);
    if (spot) spot->SetAlpha(0.0f);
}

} // namespace ISpy
