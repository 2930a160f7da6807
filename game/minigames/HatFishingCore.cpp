#include "game/minigames/HatFishingCore.h"
#include "anims/controls/Anchors.h"
#include "anims/pieces/RadioHatAidPieces.h"
#include "anims/registry/TextureTable.h"
#include "state/Records.h"
#include "core2/Device.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "game/minigames/GameRand.h"
#include "platform/EngineInterface.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>

namespace Minigames {

using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
const Vector2 kMissAim{512, 584};
constexpr char kCaughtRemark[] = "hatfishing_caught";
constexpr char kMissedRemark[] = "hatfishing_missed";
constexpr char kNothingToResetRemark[] = "hatfishing_reset";
const Vector2 kMissCross{0, 200};
const Vector2 kDriftStart{0, -150};
constexpr std::int32_t kDriftRange = 260;
constexpr float kDriftSpeed = 240.0f;
using Minigames::kPi;
constexpr float kMinFromCentre = 50.0f;
constexpr float kMinFromLast = 100.0f;
// The layout has no backdrop of its own: a deep sea-green ground keeps the room's objects out of the
// game, and the light cross and hat stand out on it.
constexpr std::uint32_t kGroundColor = 0xFF16323A;
const Vector2 kGroundSize{1024, 768};

void ShowCursor(bool show)
{
    if (EngineInterface* engine = Core::CDevice::Instance().GetEngine()) engine->System_SetStateBool(HideMouse, !show);
}

float Length(const Vector2& v) { return std::hypot(v.x, v.y); }

// One axis toward its target, stopping within the slack. A step never passes the target: at a low
// frame rate a step can be wider than the slack's window, and would shake across it for good.
float ApproachWithin(float value, float target, float slack, float step)
{
    if (target - slack > value) return std::min(value + step, target);
    if (value > target + slack) return std::max(value - step, target);
    return value;
}

} // namespace

void CHatFishingCore::Activate()
{
    SetLevelIndex(Record(CurrentKey()).level);
    CMiniGameCoreBase::Activate();
    // A layout built stepwise activates again once its frame exists; the aim is set up once.
    if (!FrameAnim() || m_setUp) return;
    m_setUp = true;
    ShowCursor(false);
    SetBusy(true);
    m_aim = Core::Input::GetInputManager().GetMousePosition();
    m_driftRange = kDriftRange;
    m_driftSpeed = kDriftSpeed;
    m_drift = kDriftStart;
    m_driftTarget = {0, 0};
    m_caught = false;
    // Bound here too: a core hosted without being linked as a control still aims.
    Bind();
}

void CHatFishingCore::Init()
{
    CMiniGameCoreBase::Init();
    Bind();
}

void CHatFishingCore::Bind()
{
    if (!m_setUp) return;
    m_hat = FindNamedChild("Hat");
    LayGround();
    if (!m_crossTarget) {
        m_crossTarget = Anims::CCross::Create();
        m_crossTarget->SetLayer(BaseLayer() + 3);
        AddChild(m_crossTarget);
    }
    m_fishingRod = FindNamedChild("hatfishingrod");
    ShowCatchWindow();
    SetBusy(!m_hat || !m_fishingRod);
}

// A pale patch round the hat shows how near the cross must come for a throw to catch.
void CHatFishingCore::ShowCatchWindow()
{
    if (m_catchWindow || !m_hat) return;
    m_catchWindow =
        Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kCatchWindowColor);
    // Over the ground, under the hat and the cross.
    m_catchWindow->SetLayer(m_hat->GetLayer() - 1);
    AddChild(m_catchWindow);
    PlaceCatchWindow();
}

// Laid over the hat's bounds as they stand: the layout may still place the hat after binding.
void CHatFishingCore::PlaceCatchWindow()
{
    if (!m_catchWindow) return;
    const Core::Rect window = CatchWindow();
    m_catchWindow->SetScale({window.Width(), window.Height()});
    m_catchWindow->SetPosition(Vector2{(window.left + window.right) * 0.5f, (window.top + window.bottom) * 0.5f} -
                               kScreenCentre);
}

Core::Rect CHatFishingCore::CatchWindow() const
{
    if (!m_hat) return {};
    const Core::Rect hat = m_hat->GetBounds();
    return {hat.left - kCatchMargin, hat.right + kCatchMargin, hat.top - kCatchMargin, hat.bottom + kCatchMargin};
}

bool CHatFishingCore::InCatchWindow(const Vector2& point) const
{
    const Core::Rect window = CatchWindow();
    return point.x > window.left && point.x < window.right && point.y > window.top && point.y < window.bottom;
}

void CHatFishingCore::LayGround()
{
    if (m_ground) return;
    m_ground = Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kGroundColor);
    m_ground->SetScale(kGroundSize);
    // Under the frame and everything the game lays over it.
    m_ground->SetLayer(BaseLayer() - 2);
    AddChild(m_ground);
}

void CHatFishingCore::OnUpdate(const float& dt)
{
    CMiniGameCoreBase::OnUpdate(dt);
    if (IsClosed() || m_caught) return;
    const Vector2 mouse = Core::Input::GetInputManager().GetMousePosition();
    PlaceCatchWindow();
    if (IsBusy()) return;
    Sway(dt);
    FollowPointer(mouse, dt);
    if (m_crossTarget) {
        const Vector2 at = m_aim - kScreenCentre + m_drift;
        m_crossTarget->SetPositionXY(std::trunc(at.x), std::trunc(at.y));
    }
    TurnRod(dt);
}

void CHatFishingCore::Sway(float dt)
{
    // The cross stands at the aim shifted by the sway.
    const bool near = InCatchWindow(m_aim + m_drift);
    if (m_catchWindow) m_catchWindow->SetColor(near ? kCatchWindowLitColor : kCatchWindowColor);
    const float step = m_driftSpeed * dt * (near ? kNearSwayShare : 1.0f);
    m_drift.x = ApproachWithin(m_drift.x, m_driftTarget.x, kDriftSlack, step);
    m_drift.y = ApproachWithin(m_drift.y, m_driftTarget.y, kDriftSlack, step);
    if (Length(m_drift - m_driftTarget) <= kRetargetReach) NewDriftTarget();
}

void CHatFishingCore::NewDriftTarget()
{
    if (m_driftRange <= 0) return;
    const Vector2 last = m_driftTarget;
    Vector2 next;
    do {
        next.x = static_cast<float>(GameRand() % m_driftRange - m_driftRange / 2);
        next.y = static_cast<float>(GameRand() % m_driftRange - m_driftRange / 2);
    } while (Length(next) < kMinFromCentre || Length(next - last) < kMinFromLast);
    m_driftTarget = next;
}

void CHatFishingCore::FollowPointer(const Vector2& mouse, float dt)
{
    m_aim.x = std::clamp(ApproachWithin(m_aim.x, mouse.x, kAimSlack, kAimSpeed * dt), 50.0f, 974.0f);
    m_aim.y = std::clamp(ApproachWithin(m_aim.y, mouse.y, kAimSlack, kAimSpeed * dt), 50.0f, 718.0f);
}

void CHatFishingCore::TurnRod(float dt)
{
    if (!m_fishingRod) return;
    const Vector2 d = m_aim - kScreenCentre - m_fishingRod->GetPosition() + m_drift;
    const float length = Length(d);
    // With the aim on the rod's pivot there is no direction: the rod keeps its last target.
    if (length > 0) {
        const float s = std::asin(std::min(1.0f, std::fabs(d.x) / length));
        if (d.x >= 0)
            m_rodTargetAngle = d.y <= 0 ? s + kRodLead : kPi - s - kRodLead;
        else
            m_rodTargetAngle = d.y <= 0 ? -s - kRodLead : s + kPi + kRodLead;
    }
    const float angle = m_fishingRod->GetAngle();
    if (angle + kRodSlack < m_rodTargetAngle)
        m_fishingRod->SetAngle(angle + kRodSpeed * dt);
    else if (angle - kRodSlack > m_rodTargetAngle)
        m_fishingRod->SetAngle(angle - kRodSpeed * dt);
}

// Only the left button raises presses.
void CHatFishingCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (IsBusy() || m_caught || !m_hat || m_hat->GetWorldAlpha() < kLiveAlpha) return;
    // A press on one of the frame's buttons is meant for the button, not a throw: a catch there would
    // finish the game a second time when the button's own click follows.
    for (const ControlHolder* button : {&SkipButton(), &ResetButton(), &ExitButton()})
        if (*button && (*button)->IsVisible() && (*button)->GetWorldAlpha() > 0.0f && (*button)->HitTest(point)) return;
    Core::PlaySoundByName(kThrowSound, false, 0.0f);
    if (HitsHat(point)) {
        // The hat hangs where the throw landed while the game fades, and the player says so.
        if (m_crossTarget) {
            m_hat->SetPosition(m_crossTarget->GetPosition());
            m_crossTarget->SetVisible(false);
        }
        m_caught = true;
        if (m_catchWindow) m_catchWindow->SetVisible(false);
        // The catch ends the game at once, without a win: the remark tells it while the host fades
        // the game out.
        if (Host()) Host()->Remark(kCaughtRemark);
        RaiseFinish(1);
        return;
    }
    if (Host()) Host()->Remark(kMissedRemark);
    SetBusy(true);
    m_aim = kMissAim;
    if (!m_crossTarget) {
        ResetDrift();
        return;
    }
    SpendCross(true);
    AddAction(Core::CFlyAction::Create(m_crossTarget, kMissSeconds,
                                       Core::DoLineStrategy<Vector2>::Create(m_crossTarget->GetPosition(), kMissCross),
                                       Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                       Core::MakeDoNothingStrategyFloat(), false))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CHatFishingCore::ResetDrift)));
}

// The throw lands where the pointer is, shifted by the current sway; the cross trails a moving
// pointer, so a throw with the cross drawn over the hat lands on it too.
bool CHatFishingCore::HitsHat(const Vector2& point)
{
    if (m_crossTarget && InCatchWindow(kScreenCentre + m_crossTarget->GetPosition())) return true;
    // The hat shifted back by the sway under the pointer is the cross on the hat.
    return InCatchWindow(point + m_drift);
}

void CHatFishingCore::Reset()
{
    if (Host()) Host()->Remark(kNothingToResetRemark);
}

void CHatFishingCore::ResetDrift()
{
    m_drift = {0, 0};
    m_driftTarget = kDriftStart;
    SpendCross(false);
    SetBusy(false);
}

// A missed throw's cross comes back dimmed and behind the hat (under its pale patch too): the hat
// shows whole as "Missed!" is said, however the cross's way back crosses it.
void CHatFishingCore::SpendCross(bool spent)
{
    if (!m_crossTarget) return;
    const std::int32_t under = m_catchWindow ? m_catchWindow->GetLayer() : m_hat ? m_hat->GetLayer() : BaseLayer() + 3;
    m_crossTarget->SetLayer(spent ? under - 1 : BaseLayer() + 3);
    m_crossTarget->SetAlpha(spent ? kSpentCrossAlpha : 1.0f);
}

void CHatFishingCore::OnClose()
{
    CMiniGameCoreBase::OnClose();
    // However the game ends, the system cursor comes back.
    ShowCursor(true);
    m_hat = nullptr;
    m_fishingRod = nullptr;
    m_crossTarget = nullptr;
    m_catchWindow = nullptr;
}

} // namespace Minigames
