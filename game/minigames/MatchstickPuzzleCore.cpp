#include "game/minigames/MatchstickPuzzleCore.h"
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/pieces/MailLettersMatchPieces.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "anims/registry/TextureTable.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>
#include <string>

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
constexpr std::int32_t kGrooveLayer = 1;
constexpr Core::Vector2 kGrooveOffset{210, 0};
constexpr float kGrooveWidth = 12.0f;
constexpr float kGrooveLength = 114.0f;
constexpr std::uint32_t kGrooveColour = 0xFF22272D;
constexpr std::uint32_t kGrooveRimColour = 0xFFD8DCE0;
// The note line stands under the board, above anything the board holds.
constexpr Core::Vector2 kMatchNotePlace{0, 250};
constexpr float kMatchNoteWidth = 900.0f;
constexpr std::int32_t kMatchNoteLayer = 20;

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
    if (!FrameAnim() || !CurrentLevel() || m_background) return;
    if (ExitButton()) ExitButton()->SetEnabled(false);
    m_background = Anims::CCoinBack::Create();
    if (m_background) {
        AddChild(m_background);
        m_background->SetPosition(kBackgroundAt);
    }
    // The groove marks the one missing side of level 0's figure; on another level it would point
    // at a gap that mends nothing.
    if (LevelIndex() == 0) MakeGroove();
    const MatchstickLevelState& level = *CurrentLevel();
    m_boardCenter = {static_cast<float>(level.centreX), static_cast<float>(level.centreY)};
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

// The board shows a groove where the figure's missing side goes: the right square's right side,
// 210 px right of the board's centre and level with its middle row. It is drawn here rather than
// in the board's picture, which the coin row shares.
void CMatchstickPuzzleCore::MakeGroove()
{
    const auto bar = [&](std::uint32_t colour, float width, float height) {
        auto sprite = Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, colour);
        sprite->SetScale({width, height});
        sprite->SetPosition(kBackgroundAt + kGrooveOffset);
        sprite->SetLayer(BaseLayer() + kGrooveLayer);
        AddChild(sprite);
        m_groove.push_back(sprite);
    };
    bar(kGrooveRimColour, kGrooveWidth + 4, kGrooveLength + 4);
    bar(kGrooveColour, kGrooveWidth, kGrooveLength);
}

void CMatchstickPuzzleCore::SetUpBoard()
{
    m_spacing = kSpacing;
    m_originSlot = m_heldIndex = -1.0f;
    m_moves = 0;
    m_pickAngle = 0;
    m_held = nullptr;
    m_grabOffset = {0, 0};
    BuildBoard();
}

void CMatchstickPuzzleCore::BuildBoard()
{
    const MatchstickLevelState& level = *CurrentLevel();
    for (std::int32_t group = 0; group < 2; ++group) {
        auto& positions = m_slotPositions[static_cast<std::size_t>(group)];
        positions.clear();
        for (std::int32_t k = 0; k < kSlotsPerGroup; ++k) {
            positions.push_back(SlotPosition(group, k, m_boardCenter.x, m_boardCenter.y));
            Core::THolder<Core::CComponent> marker = Anims::CMatchStickSlot::Create();
            if (!marker) continue;
            marker->SetPosition(positions.back());
            marker->SetAngle(group == 0 ? kHalfTurn : 0.0f);
            marker->SetLayer(BaseLayer() + kMarkerLayer);
            marker->SetAlpha(0);
            m_slotMarkers.push_back(marker);
            AddChild(marker);
        }
        m_occupancy[static_cast<std::size_t>(group)].assign(kSlotsPerGroup, kEmpty);
    }
    for (const MatchstickPlacement& p : level.placements) {
        Stick stick(new CMatchstick(p.direction));
        const auto group = static_cast<std::size_t>(stick->group);
        if (stick->stick && stick->shadow) {
            AddChild(stick->stick);
            AddChild(stick->shadow);
            stick->stick->SetPosition(m_slotPositions[group][static_cast<std::size_t>(p.slot)]);
            stick->stick->SetLayer(BaseLayer() + kStickLayer);
            stick->shadow->SetLayer(BaseLayer() + kShadowLayer);
            stick->UpdateShadow();
        }
        m_sticks.push_back(stick);
        m_occupancy[group][static_cast<std::size_t>(p.slot)] = static_cast<std::int32_t>(m_sticks.size() - 1);
    }
}

void CMatchstickPuzzleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    // While the board fades in or out, hovering and dragging stand still.
    if (IsClosed() || !m_background || m_background->GetWorldAlpha() != 1.0f) return;
    const Vector2 mouse = Core::Input::GetInputManager().GetMousePosition();
    if (m_held)
        Carry(mouse, dt);
    else
        Hover(mouse);
}

void CMatchstickPuzzleCore::Hover(const Vector2& mouse)
{
    if (m_hovered < 0) {
        for (std::int32_t i = static_cast<std::int32_t>(m_sticks.size()) - 1; i >= 0; --i) {
            const Stick& stick = m_sticks[static_cast<std::size_t>(i)];
            if (!stick->stick || !stick->stick->HitTest(mouse)) continue;
            ScaleStick(stick, kStickHoverScale);
            m_hovered = i;
            return;
        }
        return;
    }
    if (static_cast<std::size_t>(m_hovered) >= m_sticks.size()) {
        m_hovered = -1;
        return;
    }
    const Stick& stick = m_sticks[static_cast<std::size_t>(m_hovered)];
    if (stick->stick && stick->stick->HitTest(mouse)) return;
    ScaleStick(stick, 1.0f);
    m_hovered = -1;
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
            if (m_occupancy[static_cast<std::size_t>(group)][static_cast<std::size_t>(k)] >= 0) continue;
            const float d =
                Core::Distance(m_slotPositions[static_cast<std::size_t>(group)][static_cast<std::size_t>(k)], at);
            if (d < best) best = d, nearest = group;
        }
    return nearest;
}

// The stick slides under the pointer at 100 px/s and turns at 3 rad/s towards the orientation of
// the nearest empty slot, never past a quarter turn from where it was picked.
void CMatchstickPuzzleCore::Carry(const Vector2& mouse, float dt)
{
    m_grabOffset = {Shrink(m_grabOffset.x, kGrabSlide * dt), Shrink(m_grabOffset.y, kGrabSlide * dt)};
    const auto& picture = m_held->stick;
    picture->SetPosition(mouse - kScreenCentre - m_grabOffset);
    const std::int32_t nearest = NearestEmptyGroup(picture->GetPosition());
    const float angle = picture->GetAngle();
    const float delta = kTurnSpeed * dt;
    if (m_held->group == 0)
        picture->SetAngle(nearest == 0 ? std::min(angle + delta, m_pickAngle)
                                       : std::max(angle - delta, m_pickAngle - kHalfTurn));
    else
        picture->SetAngle(nearest == 1 ? std::max(angle - delta, m_pickAngle)
                                       : std::min(angle + delta, m_pickAngle + kHalfTurn));
}

// Only the left button raises presses; a press while a stick is carried picks nothing.
void CMatchstickPuzzleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (IsBusy() || m_held || m_sticks.empty() || !m_sticks.front()->stick) return;
    if (m_sticks.front()->stick->GetWorldAlpha() <= kLiveAlpha) return;
    for (std::int32_t i = static_cast<std::int32_t>(m_sticks.size()) - 1; i >= 0; --i) {
        const Stick& stick = m_sticks[static_cast<std::size_t>(i)];
        if (!stick->stick || !stick->stick->HitTest(point)) continue;
        Core::PlaySoundByName(kMoveSound, false, 0.0f);
        if (m_note) m_note->Clear();
        m_grabOffset = point - kScreenCentre - stick->stick->GetPosition();
        stick->stick->SetLayer(stick->stick->GetLayer() + 1);
        m_held = stick;
        if (stick->shadow) stick->shadow->SetVisible(false);
        auto& slots = m_occupancy[static_cast<std::size_t>(stick->group)];
        const auto found = std::find(slots.begin(), slots.end(), i);
        m_originSlot = found == slots.end() ? static_cast<float>(kEmpty) : static_cast<float>(found - slots.begin());
        if (found != slots.end()) *found = kEmpty;
        m_heldIndex = static_cast<float>(i);
        m_pickAngle = stick->stick->GetAngle();
        FadeMarkers(kMarkerShown);
        PickUp(stick->stick);
        return;
    }
}

void CMatchstickPuzzleCore::FadeMarkers(float to)
{
    for (const auto& marker : m_slotMarkers)
        AddAction(Core::MakeFadeAction(marker, kStickMarkerFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(marker->GetWorldAlpha(), to), false));
}

// Any release puts the stick down: per group the first empty slot under 40 px takes it (another
// slot than its own counts a move), else it goes back where it was picked.
void CMatchstickPuzzleCore::Drop(const Vector2&)
{
    if (!m_held) return;
    const Stick stick = m_held;
    m_held = nullptr;
    const auto& picture = stick->stick;
    AddAction(Core::MakeScaleAction(picture, kTweenSeconds,
                                    Core::DoLineStrategy<Vector2>::Create(picture->GetScale(), {1, 1}), false));
    m_hovered = -1;
    Core::PlaySoundByName(kMoveSound, false, 0.0f);
    FadeMarkers(0.0f);
    const Vector2 at = picture->GetPosition();
    const auto origin = static_cast<std::int32_t>(m_originSlot);
    Vector2 target =
        origin >= 0 ? m_slotPositions[static_cast<std::size_t>(stick->group)][static_cast<std::size_t>(origin)] : at;
    float targetAngle = m_pickAngle;
    bool onEdge = false;
    for (std::int32_t g = 0; g < 2; ++g)
        for (std::int32_t k = 0; k < kSlotsPerGroup; ++k) {
            const Vector2 slot = m_slotPositions[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
            if (m_occupancy[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] >= 0 ||
                Core::Distance(slot, at) >= kSnapReach)
                continue;
            if (k != static_cast<std::int32_t>(m_originSlot) || g != stick->group) {
                m_originSlot = static_cast<float>(k);
                ++m_moves;
                if (g != stick->group) {
                    stick->group = g;
                    targetAngle = g == 0 ? m_pickAngle + kHalfTurn : m_pickAngle - kHalfTurn;
                }
            }
            target = slot;
            onEdge = true;
            break;
        }
    // Dropped on no empty edge, the match goes back; the line says why, as the move looks refused.
    if (!onEdge) Note(kBackText);
    const auto slot = static_cast<std::int32_t>(m_originSlot);
    if (slot >= 0)
        m_occupancy[static_cast<std::size_t>(stick->group)][static_cast<std::size_t>(slot)] =
            static_cast<std::int32_t>(m_heldIndex);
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
        return m_occupancy[static_cast<std::size_t>(group)][static_cast<std::size_t>(k)] >= 0;
    };
    for (const Figure& f : kFigures)
        if (filled(0, f.filledH) && filled(1, f.filledV) && !filled(0, f.emptyH) && !filled(1, f.emptyV)) return true;
    return false;
}

void CMatchstickPuzzleCore::AfterMove()
{
    SetBusy(false);
    for (const Stick& stick : m_sticks)
        stick->UpdateShadow();
    if (IsFigureSolved()) {
        if (CurrentLevel()) CurrentLevel()->solved = 1;
        Win();
        return;
    }
    if (m_moves != 2) return;
    AddAction(Core::CWaitAction::Create(kResetDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMatchstickPuzzleCore::StartOver)));
}

// Two moves did not make the figure: the board starts over, and the line says so, as the matches
// would otherwise jump back unexplained.
void CMatchstickPuzzleCore::StartOver()
{
    if (!CurrentLevel() || IsClosed()) return;
    Reset();
    Note(kOverText);
}

void CMatchstickPuzzleCore::Note(const wchar_t* key)
{
    if (!m_note)
        m_note = Core::Make<CBackedLine>(*this, kMatchNotePlace, kMatchNoteWidth, BaseLayer() + kMatchNoteLayer);
    m_note->SetText(Core::GetTextByKey(key));
}

void CMatchstickPuzzleCore::RemoveBoard()
{
    for (const Stick& stick : m_sticks) {
        if (stick->stick) RemoveChild(stick->stick);
        if (stick->shadow) RemoveChild(stick->shadow);
    }
    // A mark holds its picture, which refers back to it: Remove takes the two apart.
    for (const auto& marker : m_slotMarkers)
        marker->Remove(false);
    m_sticks.clear();
    m_held = nullptr;
    for (std::size_t g = 0; g < 2; ++g)
        m_occupancy[g].clear(), m_slotPositions[g].clear();
    m_slotMarkers.clear();
}

void CMatchstickPuzzleCore::Reset()
{
    if (!CurrentLevel() || IsClosed()) return;
    if (m_note) m_note->Clear();
    RemoveBoard();
    SetUpBoard();
}

// A level with a line of its own ("_entry_" and its number) opens with that one.
void CMatchstickPuzzleCore::ShowEntryMessage()
{
    const std::string line = EntryLine();
    RemarkLevelEntry(line.empty() ? kEntryRemark : line, WithoutLevel::FrameOnly);
}

void CMatchstickPuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    RemoveBoard();
    m_note = nullptr;
    if (m_background) m_background->Remove(false), m_background = nullptr;
    for (auto& bar : m_groove)
        bar->Remove(false);
    m_groove.clear();
}

} // namespace Minigames
