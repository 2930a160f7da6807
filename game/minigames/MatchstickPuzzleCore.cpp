#include "game/minigames/MatchstickPuzzleCore.h"
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/pieces/MailLettersMatchPieces.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>

using namespace State;

namespace Minigames {

using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
using Minigames::kBackgroundAt;
using Minigames::kHalfTurn;
using Minigames::kBoardRise;
constexpr std::int32_t kMarkerLayer = 3;
constexpr std::int32_t kShadowLayer = 4;
constexpr std::int32_t kStickLayer = 5;
constexpr float kStickHoverScale = 1.1f;
constexpr float kTweenSeconds = 0.2f;
constexpr float kStickMarkerFadeSeconds = 0.3f;
constexpr float kMarkerShown = 0.2f;
constexpr float kFarAway = 9999.0f;

// Per row: the two slots that must be filled (horizontal, vertical) and the two that must be empty.
struct Figure {
    std::int32_t filledH, filledV, emptyH, emptyV;
};
constexpr Figure kFigures[] = {{7, 6, 3, 1}, {7, 5, 5, 2}, {4, 6, 6, 9}, {4, 5, 8, 10}};

float Shrink(float v, float by)
{
    if (v > 1.0f) return v - by;
    if (v < -1.0f) return v + by;
    return v;
}

} // namespace

// A layout the board cannot show fails here, so the level is taken from the new-game state
// instead: no stick (the fade test reads the first), a slot off the board, an unknown direction,
// two sticks in one slot, or a board centre off the screen.
bool CMatchstickPuzzleCore::IsValidLevel(const MatchstickLevelState& level) const
{
    if (level.placements.empty() || !Minigames::WithinReach(level.centreX, level.centreY)) return false;
    std::array<std::array<bool, kSlotsPerGroup>, 2> taken{};
    for (const MatchstickPlacement& p : level.placements) {
        if (p.slot < 0 || p.slot >= kSlotsPerGroup || !CMatchstick::IsKnownDirection(p.direction)) return false;
        bool& slot =
            taken[static_cast<std::size_t>(CMatchstick::GroupOf(p.direction))][static_cast<std::size_t>(p.slot)];
        if (slot) return false;
        slot = true;
    }
    return true;
}

Vector2 CMatchstickPuzzleCore::SlotPosition(std::int32_t group, std::int32_t k, float cx, float cy)
{
    const auto step = static_cast<float>(kSpacing);
    if (group == 0)
        return {cx - step + step * static_cast<float>(k % 3),
                cy - 1.5f * step + step * static_cast<float>(k / 3) - kBoardRise};
    return {cx - 1.5f * step + step * static_cast<float>(k % 4),
            cy - step + step * static_cast<float>(k / 4) - kBoardRise};
}

void CMatchstickPuzzleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || background) return;
    if (ExitButton()) ExitButton()->SetEnabled(false);
    background = Anims::CCoinBack::Create();
    if (background) {
        AddChild(background);
        background->SetPosition(kBackgroundAt);
    }
    const MatchstickLevelState& level = *CurrentLevel();
    boardCenter = {static_cast<float>(level.centreX), static_cast<float>(level.centreY)};
    SetBusy(true);
    if (!IsSolved()) {
        if (ExitSpot()) ExitSpot()->SetAlpha(1);
        AddAction(Core::CWaitAction::Create(kEntryBusySeconds))
            ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
    }
    // The host attaches the core as a control only after activating it (and tests host it bare),
    // so the board is set up here, once.
    SetUpBoard();
}

void CMatchstickPuzzleCore::SetUpBoard()
{
    spacing = kSpacing;
    originSlot = heldIndex = -1.0f;
    moves = 0;
    pickAngle = 0;
    held = nullptr;
    grabOffset = {0, 0};
    BuildBoard();
}

void CMatchstickPuzzleCore::BuildBoard()
{
    const MatchstickLevelState& level = *CurrentLevel();
    for (std::int32_t group = 0; group < 2; ++group) {
        auto& positions = slotPositions[static_cast<std::size_t>(group)];
        positions.clear();
        for (std::int32_t k = 0; k < kSlotsPerGroup; ++k) {
            positions.push_back(SlotPosition(group, k, boardCenter.x, boardCenter.y));
            Core::THolder<Core::CComponent> marker = Anims::CMatchStickSlot::Create();
            if (!marker) continue;
            marker->SetPosition(positions.back());
            marker->SetAngle(group == 0 ? kHalfTurn : 0.0f);
            marker->SetLayer(BaseLayer() + kMarkerLayer);
            marker->SetAlpha(0);
            slotMarkers.push_back(marker);
            AddChild(marker);
        }
        occupancy[static_cast<std::size_t>(group)].assign(kSlotsPerGroup, kEmpty);
    }
    for (const MatchstickPlacement& p : level.placements) {
        Stick stick(new CMatchstick(p.direction));
        const auto group = static_cast<std::size_t>(stick->group);
        if (stick->stick && stick->shadow) {
            AddChild(stick->stick);
            AddChild(stick->shadow);
            stick->stick->SetPosition(slotPositions[group][static_cast<std::size_t>(p.slot)]);
            stick->stick->SetLayer(BaseLayer() + kStickLayer);
            stick->shadow->SetLayer(BaseLayer() + kShadowLayer);
            stick->UpdateShadow();
        }
        sticks.push_back(stick);
        occupancy[group][static_cast<std::size_t>(p.slot)] = static_cast<std::int32_t>(sticks.size() - 1);
    }
}

void CMatchstickPuzzleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    // While the board fades in or out, hovering and dragging stand still.
    if (IsClosed() || !background || background->GetWorldAlpha() != 1.0f) return;
    const Vector2 mouse = Core::Input::GetInputManager().GetMousePosition();
    if (held)
        Carry(mouse, dt);
    else
        Hover(mouse);
}

void CMatchstickPuzzleCore::Hover(const Vector2& mouse)
{
    if (hovered < 0) {
        for (std::int32_t i = static_cast<std::int32_t>(sticks.size()) - 1; i >= 0; --i) {
            const Stick& stick = sticks[static_cast<std::size_t>(i)];
            if (!stick->stick || !stick->stick->HitTest(mouse)) continue;
            ScaleStick(stick, kStickHoverScale);
            hovered = i;
            return;
        }
        return;
    }
    if (static_cast<std::size_t>(hovered) >= sticks.size()) {
        hovered = -1;
        return;
    }
    const Stick& stick = sticks[static_cast<std::size_t>(hovered)];
    if (stick->stick && stick->stick->HitTest(mouse)) return;
    ScaleStick(stick, 1.0f);
    hovered = -1;
}

void CMatchstickPuzzleCore::ScaleStick(const Stick& stick, float to)
{
    for (const auto& part : {stick->stick, stick->shadow})
        if (part)
            AddAction(Core::MakeScaleAction(part, kTweenSeconds,
                                            Core::DoLineStrategy<Vector2>::Create(part->GetScale(), {to, to}), false));
}

std::int32_t CMatchstickPuzzleCore::NearestEmptyGroup(const Vector2& at) const
{
    float best = kFarAway;
    std::int32_t nearest = -1;
    for (std::int32_t group = 0; group < 2; ++group)
        for (std::int32_t k = 0; k < kSlotsPerGroup; ++k) {
            if (occupancy[static_cast<std::size_t>(group)][static_cast<std::size_t>(k)] >= 0) continue;
            const float d =
                Core::Distance(slotPositions[static_cast<std::size_t>(group)][static_cast<std::size_t>(k)], at);
            if (d < best) best = d, nearest = group;
        }
    return nearest;
}

// The stick slides under the pointer at 100 px/s and turns at 3 rad/s towards the orientation of
// the nearest empty slot, never past a quarter turn from where it was picked.
void CMatchstickPuzzleCore::Carry(const Vector2& mouse, float dt)
{
    grabOffset = {Shrink(grabOffset.x, kGrabSlide * dt), Shrink(grabOffset.y, kGrabSlide * dt)};
    const auto& picture = held->stick;
    picture->SetPosition(mouse - kScreenCentre - grabOffset);
    const std::int32_t nearest = NearestEmptyGroup(picture->GetPosition());
    const float angle = picture->GetAngle();
    const float delta = kTurnSpeed * dt;
    if (held->group == 0)
        picture->SetAngle(nearest == 0 ? std::min(angle + delta, pickAngle)
                                       : std::max(angle - delta, pickAngle - kHalfTurn));
    else
        picture->SetAngle(nearest == 1 ? std::max(angle - delta, pickAngle)
                                       : std::min(angle + delta, pickAngle + kHalfTurn));
}

// Only the left button raises presses; a press while a stick is carried picks nothing.
void CMatchstickPuzzleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (IsBusy() || held || sticks.empty() || !sticks.front()->stick) return;
    if (sticks.front()->stick->GetWorldAlpha() <= kLiveAlpha) return;
    for (std::int32_t i = static_cast<std::int32_t>(sticks.size()) - 1; i >= 0; --i) {
        const Stick& stick = sticks[static_cast<std::size_t>(i)];
        if (!stick->stick || !stick->stick->HitTest(point)) continue;
        Core::PlaySoundByName(kMoveSound, false, 0.0f);
        grabOffset = point - kScreenCentre - stick->stick->GetPosition();
        stick->stick->SetLayer(stick->stick->GetLayer() + 1);
        held = stick;
        if (stick->shadow) stick->shadow->SetVisible(false);
        auto& slots = occupancy[static_cast<std::size_t>(stick->group)];
        const auto found = std::find(slots.begin(), slots.end(), i);
        originSlot = found == slots.end() ? static_cast<float>(kEmpty) : static_cast<float>(found - slots.begin());
        if (found != slots.end()) *found = kEmpty;
        heldIndex = static_cast<float>(i);
        pickAngle = stick->stick->GetAngle();
        FadeMarkers(kMarkerShown);
        PickUp(stick->stick);
        return;
    }
}

void CMatchstickPuzzleCore::FadeMarkers(float to)
{
    for (const auto& marker : slotMarkers)
        AddAction(Core::MakeFadeAction(marker, kStickMarkerFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(marker->GetWorldAlpha(), to), false));
}

// Any release puts the stick down: per group the first empty slot under 40 px takes it (another
// slot than its own counts a move), else it goes back where it was picked.
void CMatchstickPuzzleCore::Drop(const Vector2&)
{
    if (!held) return;
    const Stick stick = held;
    held = nullptr;
    const auto& picture = stick->stick;
    AddAction(Core::MakeScaleAction(picture, kTweenSeconds,
                                    Core::DoLineStrategy<Vector2>::Create(picture->GetScale(), {1, 1}), false));
    hovered = -1;
    Core::PlaySoundByName(kMoveSound, false, 0.0f);
    FadeMarkers(0.0f);
    const Vector2 at = picture->GetPosition();
    const auto origin = static_cast<std::int32_t>(originSlot);
    Vector2 target =
        origin >= 0 ? slotPositions[static_cast<std::size_t>(stick->group)][static_cast<std::size_t>(origin)] : at;
    float targetAngle = pickAngle;
    for (std::int32_t g = 0; g < 2; ++g)
        for (std::int32_t k = 0; k < kSlotsPerGroup; ++k) {
            const Vector2 slot = slotPositions[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
            if (occupancy[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] >= 0 ||
                Core::Distance(slot, at) >= kSnapReach)
                continue;
            if (k != static_cast<std::int32_t>(originSlot) || g != stick->group) {
                originSlot = static_cast<float>(k);
                ++moves;
                if (g != stick->group) {
                    stick->group = g;
                    targetAngle = g == 0 ? pickAngle + kHalfTurn : pickAngle - kHalfTurn;
                }
            }
            target = slot;
            break;
        }
    const auto slot = static_cast<std::int32_t>(originSlot);
    if (slot >= 0)
        occupancy[static_cast<std::size_t>(stick->group)][static_cast<std::size_t>(slot)] =
            static_cast<std::int32_t>(heldIndex);
    SetBusy(true);
    const float seconds = Core::Distance(at, target) * kSecondsPerPixel;
    AddAction(Core::CFlyAction::Create(picture, seconds, Core::DoLineStrategy<Vector2>::Create(at, target),
                                       Core::MakeDoNothingStrategyVector2(),
                                       Core::DoLineStrategy<float>::Create(picture->GetAngle(), targetAngle),
                                       Core::MakeDoNothingStrategyFloat(), false))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMatchstickPuzzleCore::AfterMove)));
}

bool CMatchstickPuzzleCore::IsFigureSolved() const
{
    const auto filled = [this](std::int32_t group, std::int32_t k) {
        return occupancy[static_cast<std::size_t>(group)][static_cast<std::size_t>(k)] >= 0;
    };
    for (const Figure& f : kFigures)
        if (filled(0, f.filledH) && filled(1, f.filledV) && !filled(0, f.emptyH) && !filled(1, f.emptyV)) return true;
    return false;
}

void CMatchstickPuzzleCore::AfterMove()
{
    SetBusy(false);
    for (const Stick& stick : sticks)
        stick->UpdateShadow();
    if (IsFigureSolved()) {
        if (CurrentLevel()) CurrentLevel()->solved = 1;
        Win();
        return;
    }
    if (moves != 2) return;
    AddAction(Core::CWaitAction::Create(kResetDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMatchstickPuzzleCore::Reset)));
}

void CMatchstickPuzzleCore::RemoveBoard()
{
    for (const Stick& stick : sticks) {
        if (stick->stick) RemoveChild(stick->stick);
        if (stick->shadow) RemoveChild(stick->shadow);
    }
    // A mark holds its picture, which refers back to it: Remove takes the two apart.
    for (const auto& marker : slotMarkers)
        marker->Remove(false);
    sticks.clear();
    held = nullptr;
    for (std::size_t g = 0; g < 2; ++g)
        occupancy[g].clear(), slotPositions[g].clear();
    slotMarkers.clear();
}

void CMatchstickPuzzleCore::Reset()
{
    if (!CurrentLevel() || IsClosed()) return;
    RemoveBoard();
    SetUpBoard();
}

void CMatchstickPuzzleCore::ShowEntryMessage()
{
    // Without a usable level there is nothing to remark on; the frame shows, so Skip still works.
    if (!CurrentLevel()) {
        FadeInFrame();
        return;
    }
    if (Host()) Host()->Remark(kEntryRemark);
}

void CMatchstickPuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    RemoveBoard();
    if (background) background->Remove(false), background = nullptr;
}

} // namespace Minigames
