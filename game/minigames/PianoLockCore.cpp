/*
 * Runs the ring lock from the level record to the win. Activate builds the board once and fills it
 * through Reset or SetupLevel, which make one button per record entry. Each frame OnUpdate either
 * advances a running turn or polls hover and press. A press marks the core busy and starts the
 * timer; the turn ends in FinishTurn, which shifts the ring's list, then AfterTurn, which clears
 * busy and tests the lock. A crossing exists as two buttons, one per ring, with one shown;
 * m_lastRing and m_previousRing tell which after a reload.
 */
#include "game/minigames/PianoLockCore.h"
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/registry/Folders.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/ScreenPlaces.h"
#include "game/minigames/PuzzleSounds.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

using namespace State;

namespace Minigames {

using Core::THolder;
using Core::Vector2;

namespace {

using Minigames::kPi;
constexpr float kGlowSeconds = 0.2f;
// The big ring holds twice as many, so 12 + 12 + 24 gives the 48 entries of kPointCount.
constexpr std::size_t kSmallCount = 12;
constexpr std::int32_t kShufflePasses = 4;
constexpr char kTickSound[] = "minigames\\piano_tik";
constexpr char kTockSound[] = "minigames\\piano_tik_b";
constexpr char kUnlockSound[] = "minigames\\piano_unlock";

struct RingShape {
    Vector2 centre;
    float radius;
    float step;  // angle between neighbouring positions
    float phase; // angle of position 0
};

// These numbers make the rings cross exactly on button places: left position 4 rests at (-123 -
// 20, -126 + 74) and big position 12 at (5 - 148, -52 + 0), both (-143, -52). Changing a centre,
// radius or phase alone pulls the twins apart.
const RingShape& Shape(std::int32_t ring)
{
    static const RingShape left{{-123, -126}, 77, kPi / 6, -kPi / 12};
    static const RingShape right{{133, -126}, 77, kPi / 6, -kPi / 12};
    static const RingShape big{{5, -52}, 148, kPi / 12, 0};
    return ring == CPianoLockCore::kLeft ? left : ring == CPianoLockCore::kRight ? right : big;
}

using Minigames::PlayOnce;

bool IsPianoKey(const std::string& key) { return static_cast<bool>(Anims::PianoButtons::GetFactory(key)); }

} // namespace

CPianoLockCore::~CPianoLockCore() = default;

// Adding 0.45 before floor rounds to whole pixels: on the left ring, position 0 lies at -15
// degrees, so 74.38 becomes 74 and -19.93 becomes -20.
Vector2 CPianoLockCore::RestPoint(std::int32_t ring, std::size_t position)
{
    const RingShape& shape = Shape(ring);
    const float a = static_cast<float>(position) * shape.step + shape.phase;
    return {std::floor(shape.radius * std::cos(a) + 0.45f), std::floor(shape.radius * std::sin(a) + 0.45f)};
}

CPianoLockCore::Points& CPianoLockCore::RingPoints(std::int32_t ring)
{
    return ring == kLeft ? m_leftPoints : ring == kRight ? m_rightPoints : m_bigPoints;
}

THolder<Core::CContainer>& CPianoLockCore::RingContainer(std::int32_t ring)
{
    return ring == kLeft ? m_leftRing : ring == kRight ? m_rightRing : m_bigRing;
}

// The name and kind are joined here as CPianoPoint joins them, so an accepted entry has a picture.
// previousRing is not checked; HideTwins only compares it with kBig.
bool CPianoLockCore::IsValidLevel(const PianoLevelState& level) const
{
    if (level.points.size() != kPointCount) return false;
    if (level.lastRing != kNeverPlayed && (level.lastRing < kLeft || level.lastRing > kRight)) return false;
    return std::all_of(level.points.begin(), level.points.end(), [](const PianoPointState& point) {
        return point.state >= 0 && point.state <= 2 && IsPianoKey(point.name + std::to_string(point.state));
    });
}

bool CPianoLockCore::IsSolved()
{
    const PianoLevelState* level = CurrentLevel();
    return level != nullptr && level->solved > 0;
}

void CPianoLockCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_background) return;
    m_background = Anims::CPianoLockBack::Create();
    m_background->SetLayer(BaseLayer() - 2);
    AddChild(m_background);
    m_background->SetPositionXY(0, -50);
    for (THolder<Core::CContainer>* ring : {&m_leftRing, &m_rightRing, &m_bigRing}) {
        *ring = Core::CContainer::Create();
        (*ring)->SetLayer(BaseLayer() + 1);
        AddChild(*ring);
    }
    // The never-played mark names no ring, so HideTwins could not work from it; Reset puts a real
    // ring in lastRing first.
    if (CurrentLevel()->lastRing == kNeverPlayed)
        Reset();
    else
        SetupLevel();
    SetBusy(false);
    m_hoverFlags = {false, false, false};
    m_tickToggle = true;
    // A solved board stays busy, which makes OnPress and TryPress ignore the button.
    if (IsSolved()) SetBusy(true);
}

void CPianoLockCore::ClearRings()
{
    for (std::int32_t ring : {kLeft, kRight, kBig}) {
        // Taken apart, not only taken out: a button's parts count the button as their container.
        for (const auto& point : RingPoints(ring))
            point->Remove(false);
        RingPoints(ring).clear();
    }
    // Drops a running turn without finishing it; otherwise its timer would go on with the next set
    // of buttons.
    m_turnTime = 0;
}

void CPianoLockCore::SetupLevel()
{
    const PianoLevelState* level = CurrentLevel();
    if (!level || !m_leftRing) return;
    ClearRings();
    m_lastRing = level->lastRing;
    m_previousRing = level->previousRing;
    // The left ring takes entries 0 to 11, the right 12 to 23 and the big one 24 to 47. SaveState
    // writes in the same order. HideTwins must come last because it indexes all three lists.
    BuildRing(kLeft, *level, 0);
    BuildRing(kRight, *level, kSmallCount);
    BuildRing(kBig, *level, 2 * kSmallCount);
    HideTwins();
}

void CPianoLockCore::BuildRing(std::int32_t ring, const PianoLevelState& level, std::size_t first)
{
    const std::size_t count = ring == kBig ? 2 * kSmallCount : kSmallCount;
    THolder<Core::CContainer>& container = RingContainer(ring);
    for (std::size_t k = 0; k < count; ++k) {
        const PianoPointState& record = level.points[first + k];
        THolder<CPianoPoint> point = CPianoPoint::Create(record.state, record.name);
        RingPoints(ring).push_back(point);
        container->AddChild(point);
        point->SetPosition(RestPoint(ring, k));
    }
    container->SetPosition(Shape(ring).centre);
}

// Which twin of each shared position shows follows from the rings turned last.
void CPianoLockCore::HideTwins()
{
    std::vector<THolder<CPianoPoint>> hidden;
    // The ring turned last owns its crossings, and the big ring keeps the other pair only if it
    // turned just before. After big then left, the left ring shows its 4 and 11, while big 0 and
    // 20 cover the right ring's 3 and 8.
    if (m_lastRing == kBig)
        hidden = {m_leftPoints[4], m_leftPoints[11], m_rightPoints[3], m_rightPoints[8]};
    else if (m_lastRing == kRight && m_previousRing == kBig)
        hidden = {m_leftPoints[4], m_leftPoints[11], m_bigPoints[0], m_bigPoints[20]};
    else if (m_lastRing == kLeft && m_previousRing == kBig)
        hidden = {m_rightPoints[3], m_rightPoints[8], m_bigPoints[12], m_bigPoints[16]};
    else
        hidden = {m_bigPoints[12], m_bigPoints[16], m_bigPoints[0], m_bigPoints[20]};
    for (const auto& point : hidden)
        point->SetVisible(false);
}

// The source is hidden but keeps its state, so both twins hold the same kind until one of the
// rings turns. That lets a ring take a crossing on hover alone, without a change to the saved turn
// history.
void CPianoLockCore::MovePoint(const THolder<CPianoPoint>& destination, const THolder<CPianoPoint>& source)
{
    destination->look->CopyChildrenFrom(*source->look);
    destination->glow->SetAlpha(source->GetWorldAlpha());
    destination->state = source->state;
    destination->SetVisible(true);
    destination->SetAngle(source->GetAngle());
    destination->lookName = source->lookName;
    source->SetVisible(false);
    source->glow->SetAlpha(0);
}

// The pairs are left 4 and big 12, left 11 and big 16, right 3 and big 0, right 8 and big 20. Both
// crossings of a small ring change hands together, so testing one is enough. The test also
// prevents copying back from a hidden twin, whose kind may be out of date.
void CPianoLockCore::TakeSharedPositions(std::int32_t ring)
{
    if (ring == kLeft && !m_leftPoints[4]->IsVisible()) {
        MovePoint(m_leftPoints[4], m_bigPoints[12]);
        MovePoint(m_leftPoints[11], m_bigPoints[16]);
    }
    if (ring == kRight && !m_rightPoints[3]->IsVisible()) {
        MovePoint(m_rightPoints[3], m_bigPoints[0]);
        MovePoint(m_rightPoints[8], m_bigPoints[20]);
    }
    if (ring != kBig) return;
    if (!m_bigPoints[12]->IsVisible()) {
        MovePoint(m_bigPoints[12], m_leftPoints[4]);
        MovePoint(m_bigPoints[16], m_leftPoints[11]);
    }
    if (!m_bigPoints[0]->IsVisible()) {
        MovePoint(m_bigPoints[0], m_rightPoints[3]);
        MovePoint(m_bigPoints[20], m_rightPoints[8]);
    }
}

void CPianoLockCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed() || m_leftPoints.empty()) return;
    if (m_turnTime > 0) {
        m_turnTime = std::max(m_turnTime - dt, 0.0f);
        if (m_turnTime > 0) {
            AnimateTurn();
        } else {
            // Busy stays set until AfterTurn has run, so a button still held cannot start another
            // turn before the list is shifted.
            AddAction(Core::CExecuteAction::Create(MakeDelegate(this, &CPianoLockCore::FinishTurnWithTick)))
                ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CPianoLockCore::AfterTurn)));
        }
        return;
    }
    UpdateHover(Core::Input::MousePosition());
    TryPress();
}

// Ends the turn at once and without the tick, instead of queueing actions, so the list is already
// shifted when the base class settles.
void CPianoLockCore::SettleMoves()
{
    if (m_turnTime > 0 && !m_leftPoints.empty()) {
        m_turnTime = 0;
        FinishTurn(false);
        AfterTurn();
    }
    TLevelCore::SettleMoves();
}

void CPianoLockCore::AnimateTurn()
{
    const RingShape& shape = Shape(m_lastRing);
    const Points& points = RingPoints(m_lastRing);
    // The factor 2 is one over kTurnSeconds and must change with it: with 0.25 s left, the ring
    // stands half a step on.
    const float turned = 2 * (kTurnSeconds - m_turnTime) * shape.step;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const float a = static_cast<float>(k) * shape.step + turned + shape.phase;
        points[k]->SetPositionXY(shape.radius * std::cos(a), shape.radius * std::sin(a));
    }
}

// Hidden twins don't count, so a crossing answers for the ring that shows its button.
bool CPianoLockCore::IsHovered(std::int32_t ring, const Vector2& m)
{
    return std::any_of(RingPoints(ring).begin(), RingPoints(ring).end(), [&](const THolder<CPianoPoint>& point) {
        return point->IsVisible() && point->look->HitTest(m);
    });
}

void CPianoLockCore::UpdateHover(const Vector2& m)
{
    for (std::int32_t ring : {kLeft, kBig, kRight}) {
        bool& flag = m_hoverFlags[FlagIndex(ring)];
        const bool hovered = IsHovered(ring, m);
        if (hovered && !flag) {
            flag = true;
            // Must precede the fade: MovePoint sets the glow's alpha, and the fade reads its
            // starting value from there. The ring keeps the crossings after the pointer leaves.
            TakeSharedPositions(ring);
            FadeGlows(ring, 1.0f);
        } else if (!hovered && flag) {
            flag = false;
            FadeGlows(ring, 0.0f);
        }
    }
}

void CPianoLockCore::FadeGlows(std::int32_t ring, float to)
{
    for (const auto& point : RingPoints(ring)) {
        const auto& glow = point->glow;
        const float from = to > 0 ? glow->GetWorldAlpha() : glow->GetAlpha();
        AddAction(Core::MakeFadeAction(glow, kGlowSeconds, Core::DoLineStrategy<float>::Create(from, to), false));
    }
}

// Only the left button raises presses. A press and its release may fall in one frame, between
// two polls of the button: the press is kept for the next poll.
void CPianoLockCore::OnPress(const Vector2&, Core::Input::Key)
{
    if (!IsBusy()) m_pressed = true;
}

// The button's state is polled: holding it turns the ring again and again.
void CPianoLockCore::TryPress()
{
    // The kept press is used up even when the next line refuses it, so it cannot start a turn
    // later. That line also waits until the board is fully opaque, judged by one left button.
    const bool pressed = std::exchange(m_pressed, false) || Core::Input::LeftButtonHeld();
    if (IsBusy() || !pressed || m_leftPoints[0]->GetWorldAlpha() != 1.0f) return;
    std::int32_t ring = 0;
    if (m_hoverFlags[FlagIndex(kBig)])
        ring = kBig;
    else if (m_hoverFlags[FlagIndex(kLeft)])
        ring = kLeft;
    else if (m_hoverFlags[FlagIndex(kRight)])
        ring = kRight;
    else
        return;
    // Turning the same ring again leaves the history alone, so the two entries keep naming
    // different rings: big, left, left still gives left with big before it.
    if (ring != m_lastRing) {
        m_previousRing = m_lastRing;
        m_lastRing = ring;
    }
    // Normally a no-op: the hovered ring took its shared positions already. Should two rings be
    // hovered at once, the turning one must own them, or its hidden twins would leave holes.
    TakeSharedPositions(ring);
    SetBusy(true);
    m_turnTime = kTurnSeconds;
}

void CPianoLockCore::FinishTurn(bool tick)
{
    if (tick) {
        PlayOnce(m_tickToggle ? kTickSound : kTockSound);
        m_tickToggle = !m_tickToggle;
    }
    RingContainer(m_lastRing)->SetAngle(0);
    Points& points = RingPoints(m_lastRing);
    // Moves the last button to the front and every other one place up, so a, b, c becomes c, a, b.
    // Each button ends where AnimateTurn was taking it, and its kind travels with it.
    std::rotate(points.rbegin(), points.rbegin() + 1, points.rend());
    for (std::size_t k = 0; k < points.size(); ++k)
        points[k]->SetPosition(RestPoint(m_lastRing, k));
}

void CPianoLockCore::AfterTurn()
{
    // A turn that ends after the player left (exit or skip) changes nothing more.
    if (m_left) return;
    SetBusy(false);
    if (!IsOpen() || !CurrentLevel()) return;
    PlayOnce(kUnlockSound);
    CurrentLevel()->solved = 1;
    Win();
}

// Cleared rings count as closed. The crossings are skipped because a small ring's button there may
// be hidden and hold an old kind; ten positions per ring decide.
bool CPianoLockCore::IsOpen() const
{
    if (m_leftPoints.size() != kSmallCount || m_rightPoints.size() != kSmallCount) return false;
    for (std::size_t k = 0; k < kSmallCount; ++k) {
        if (k != 4 && k != 11 && m_leftPoints[k]->state != 0) return false;
        if (k != 3 && k != 8 && m_rightPoints[k]->state != 1) return false;
    }
    return true;
}

void CPianoLockCore::Reset()
{
    PianoLevelState* level = CurrentLevel();
    const auto& fresh = CGameData::Instance().newGameState.pianolockpuzzleLevels;
    // A negative index turns into a huge one here and fails the size test below, so the level
    // counts as having no new-game record.
    const auto index = static_cast<std::size_t>(LevelIndex());
    if (!level || !m_leftRing) return;
    ClearRings();
    // Back to the board the level starts from; a level that starts scrambled (never played) is
    // scrambled afresh, as is one without a usable new-game record, from its own layout.
    const bool known = index < fresh.size() && IsValidLevel(fresh[index]);
    if (known) *level = fresh[index];
    const bool scrambled = !known || level->lastRing == kNeverPlayed;
    // SetupLevel copies this into m_lastRing, so it must name a real ring; with kBig the big ring
    // shows all four crossings before the shuffle.
    if (scrambled) level->lastRing = kBig;
    SetupLevel();
    if (scrambled) Shuffle();
    // The new buttons start unlit, so a ring under the pointer must count as newly hovered to
    // light up again.
    m_hoverFlags = {false, false, false};
}

void CPianoLockCore::Shuffle()
{
    std::int32_t previous = kBig;
    for (std::int32_t pass = 0; pass < kShufflePasses; ++pass) {
        // Picks one of the two rings not turned in the pass before: after the left ring, 0 or 1
        // means big or right; after the right one, -1 or 0 means left or big.
        const std::int32_t r = GameRand() % 2;
        const std::int32_t ring = previous == kLeft ? r : previous == kRight ? r - 1 : (r == 0 ? kLeft : kRight);
        // Kept as a press keeps it, so that the saved turn history tells which twins show.
        if (ring != m_lastRing) m_previousRing = m_lastRing;
        m_lastRing = ring;
        // For non-negative draws this gives 1 to 23 steps on the big ring and 1 to 11 on a small
        // one, so a pass never comes full circle.
        const std::int32_t steps = GameRand() % (23 - 12 * std::abs(ring)) + 1;
        for (std::int32_t step = 0; step < steps; ++step) {
            TakeSharedPositions(ring);
            FinishTurn(false);
        }
        previous = ring;
    }
    // MovePoint copies the source button's world alpha into the glow, so buttons handed over while
    // shuffling would otherwise stay lit.
    for (std::int32_t ring : {kLeft, kRight, kBig})
        for (const auto& point : RingPoints(ring))
            point->glow->SetAlpha(0);
}

// Stores only kinds and turn history; names stay with their positions. The size tests keep a board
// whose rings are already cleared from touching the record.
void CPianoLockCore::SaveState()
{
    PianoLevelState* level = CurrentLevel();
    if (!level || level->points.size() != kPointCount || m_leftPoints.size() != kSmallCount) return;
    level->lastRing = m_lastRing;
    level->previousRing = m_previousRing;
    std::size_t entry = 0;
    for (std::int32_t ring : {kLeft, kRight, kBig})
        for (const auto& point : RingPoints(ring))
            level->points[entry++].state = point->state;
}

void CPianoLockCore::Finish()
{
    // Set before the base call, so a turn ending from here on neither wins nor clears busy.
    m_left = true;
    TLevelCore::Finish();
}

void CPianoLockCore::OnExitButton(ControlHolder sender, const Vector2& point, Core::Input::Key key)
{
    // A button at 0.95 opacity or less does not count as leaving, though the base class still gets
    // the click.
    if (sender && sender->GetWorldAlpha() > kLiveButtonAlpha) m_left = true;
    TLevelCore::OnExitButton(sender, point, key);
}

void CPianoLockCore::OnClose()
{
    TLevelCore::OnClose();
    ClearRings();
    // Activate takes a null background as the sign that the board must be built, so reopening
    // depends on this.
    m_background = nullptr;
    m_leftRing = m_rightRing = m_bigRing = nullptr;
}

} // namespace Minigames
