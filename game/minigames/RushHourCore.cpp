/*
 * Runs a sliding-block board from the level's record: it builds a grid of slots with the ships on
 * it, lets one ship at a time be dragged, and declares the win. The grid tells which cells are
 * taken, and a ship's picture may lag behind it while gliding. A press lifts a ship by clearing
 * its cells and fixing its drag range, updates move the picture, and a release enters the ship in
 * the grid again before the glide begins. The win is checked when that glide ends. Sizes and
 * origin must be set before the slots are built, and the slots before the ships.
 */
#include "game/minigames/RushHourCore.h"
#include "anims/pieces/RushHourPhotoPieces.h"
#include "anims/registry/Folders.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

using namespace State;

namespace Minigames {

using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
// The -50 is also written into the vertical origin in Activate and Reset, so the back and the grid
// have to be moved together.
const Vector2 kBoardAt{0, -50};
using Minigames::kBackgroundLayer;
// The layers here are offsets added to BaseLayer(), not absolute values.
constexpr std::int32_t kCarLayer = 1;
constexpr std::int32_t kTargetLayer = 20;
// The solved ship sails this far past the board's top edge while it fades.
constexpr float kSailDistance = 120.0f;
// The flight and the fade share this time, so the ship is fully faded just as it arrives.
constexpr float kSailSeconds = 1.2f;
// A ship dragged on past the free cells of its run is stopped by what lies there: a line under the
// board says so, from a little past the stop until the next ship is taken.
constexpr float kPushedPast = 24.0f;
const Vector2 kBlockedPlace{0, 258};
// Wrapped within the clear middle of the screen's foot: the HUD's hint wheel stands at its left
// and the journal and map buttons at its right, over the puzzle.
constexpr float kBlockedWidth = 540.0f;
constexpr std::int32_t kBlockedLayer = 40;
constexpr wchar_t kBlockedText[] = L"Texts.rushhourpuzzle_blocked";

// The ships of the folder; its other names (the back, the cell square) are no ships.
bool IsShipName(const std::string& name)
{
    static const std::set<std::string> ships = {"ship3right", "ship3left", "ship3down", "ship32right",
                                                "ship2up",    "ship2left", "ship23up",  "ship22up"};
    return ships.count(name) > 0;
}

} // namespace

// A record the board cannot show (an unknown ship, a ship off the grid or over another, no ship at
// all) fails here, so the level is taken from the new-game state instead.
bool CRushHourCore::IsValidLevel(const RushHourLevelState& level) const
{
    // The upper bound also limits what BuildSlots creates, to 32 by 32 slots at most.
    if (level.columns <= 0 || level.rows <= 0 || level.columns > kMaxCells || level.rows > kMaxCells) return false;
    if (level.pieces.empty()) return false;
    // Cells claimed so far; a pair that cannot be inserted again means two ships overlap.
    std::set<std::pair<std::int32_t, std::int32_t>> taken;
    for (const RushHourPieceState& piece : level.pieces) {
        // SetDragRange treats a length other than 2 as 3, so no other length may get past this
        // check.
        if (!IsShipName(piece.name) || (piece.length != 2 && piece.length != 3)) return false;
        // The anchor first, so that a saved place near the int limit cannot overflow below.
        if (piece.column < 0 || piece.row < 0 || piece.column >= level.columns || piece.row >= level.rows) return false;
        for (std::int32_t k = 0; k < piece.length; ++k) {
            // A negative direction runs down from the anchor, any other runs right: length 3 at
            // column 2, row 1 with direction -1 covers rows 1, 2 and 3 of column 2.
            const std::int32_t c = piece.column + (piece.direction < 0 ? 0 : k);
            const std::int32_t r = piece.row + (piece.direction < 0 ? k : 0);
            if (c < 0 || r < 0 || c >= level.columns || r >= level.rows) return false;
            if (!taken.insert({c, r}).second) return false;
        }
    }
    return true;
}

void CRushHourCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_background) return;
    const RushHourLevelState& level = *CurrentLevel();
    m_cellSize = kCellSize;
    m_columns = level.columns;
    m_rows = level.rows;
    // Centre of the first cell, chosen so that the columns lie evenly around x = 0: six columns
    // give 35 - 210 = -175, and the sixth centre is -175 + 5 * 70 = 175. The 35 is half a cell, so
    // it has to change along with kCellSize.
    m_originX = static_cast<float>(35 - 35 * m_columns);
    m_originY = static_cast<float>(35 - 35 * m_rows - 50);
    m_background = Anims::CrushhourBack::Create();
    if (m_background) {
        m_background->SetLayer(BaseLayer() + kBackgroundLayer);
        AddChild(m_background);
        m_background->SetPosition(kBoardAt);
    }
    m_blocked = Core::Make<CBackedLine>(*this, kBlockedPlace, kBlockedWidth, BaseLayer() + kBlockedLayer);
    SetupLevel();
    // Has to follow SetupLevel, which ends by clearing the busy flag; a level already solved then
    // opens with its ships locked against presses.
    if (IsSolved()) SetBusy(true);
}

// Builds the board from the current record, using the sizes and origin the caller has already set.
// It does not take an earlier board away, which is why Reset calls ClearBoard first.
void CRushHourCore::SetupLevel()
{
    if (!CurrentLevel()) return;
    BuildSlots();
    BuildPieces();
    m_dragged = nullptr;
    SetBusy(false);
}

void CRushHourCore::BuildSlots()
{
    // The grid is indexed by column first, then by row.
    m_grid.assign(static_cast<std::size_t>(m_columns), {});
    for (std::int32_t c = 0; c < m_columns; ++c)
        for (std::int32_t r = 0; r < m_rows; ++r) {
            Slot slot = Core::Make<CRushHourSlot>();
            slot->centreX = m_originX + static_cast<float>(m_cellSize * c);
            slot->centreY = m_originY + static_cast<float>(m_cellSize * r);
            slot->column = static_cast<float>(c);
            slot->row = static_cast<float>(r);
            slot->marker = Anims::CanimRushHourSlot::Create();
            if (slot->marker) {
                slot->marker->SetPositionXY(slot->centreX, slot->centreY);
                slot->marker->SetLayer(BaseLayer() + kCarLayer);
                AddChild(slot->marker);
            }
            m_grid[static_cast<std::size_t>(c)].push_back(slot);
        }
}

// Keeps the ships in the order of the record: SaveState pairs them by index, and the first one is
// the ship that has to get out.
void CRushHourCore::BuildPieces()
{
    m_pieces.clear();
    for (const RushHourPieceState& state : CurrentLevel()->pieces) {
        Pipe pipe = Core::Make<CRushHourPipe>();
        pipe->look = Anims::RushHourPuzzle::TryCreate(state.name);
        pipe->length = state.length;
        pipe->direction = state.direction;
        if (const Slot anchor = SlotOf(state.column, state.row))
            pipe->PlaceAtAnchor({anchor->centreX, anchor->centreY});
        // The cells are taken even when no picture could be created, so such a ship still blocks
        // the others although it cannot be pressed.
        Occupy(pipe, state.column, state.row);
        if (pipe->look) {
            pipe->look->SetLayer(BaseLayer() + kCarLayer);
            AddChild(pipe->look);
        }
        m_pieces.push_back(pipe);
    }
    if (!m_pieces.empty() && m_pieces.front()->look) m_pieces.front()->look->SetLayer(BaseLayer() + kTargetLayer);
}

// Gives an empty holder for a cell off the grid, so callers may probe past the edge; the sign is
// tested before the casts to unsigned.
CRushHourCore::Slot CRushHourCore::SlotOf(std::int32_t column, std::int32_t row) const
{
    if (column < 0 || row < 0 || column >= static_cast<std::int32_t>(m_grid.size())) return nullptr;
    const auto& cells = m_grid[static_cast<std::size_t>(column)];
    if (row >= static_cast<std::int32_t>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(row)];
}

// Overwrites whatever the slots held, so the caller must know that the cells are free.
void CRushHourCore::Occupy(const Pipe& pipe, std::int32_t column, std::int32_t row)
{
    for (std::int32_t k = 0; k < pipe->length; ++k) {
        const Slot slot = pipe->IsVertical() ? SlotOf(column, row + k) : SlotOf(column + k, row);
        if (slot) slot->SetPiece(pipe);
    }
}

// Searches the whole grid for the ship itself, so it needs no position and does nothing for a ship
// already lifted.
void CRushHourCore::FreeCells(const Pipe& pipe)
{
    for (auto& column : m_grid)
        for (Slot& slot : column)
            if (slot->piece == pipe) slot->Clear();
}

// The reach of 40 px is more than half a cell, so neighbouring cells leave no gap between them.
// Where two are in reach, the lower column or row wins: a point 33 px past one centre is 37 px
// from the next and gets the first.
CRushHourCore::Slot CRushHourCore::SlotAt(const Vector2& at) const
{
    for (const auto& column : m_grid)
        for (const Slot& slot : column)
            if (Core::Distance({slot->centreX, slot->centreY}, at) <= kReach) return slot;
    return nullptr;
}

// Empty while the ship is held, because its cells were cleared at the press.
CRushHourCore::Slot CRushHourCore::FindPieceSlot(const Pipe& pipe) const
{
    for (const auto& column : m_grid)
        for (const Slot& slot : column)
            if (slot->piece == pipe) return slot;
    return nullptr;
}

void CRushHourCore::OnPress(const Vector2& point, Core::Input::Key)
{
    // Nothing can be lifted while another ship is held, while the board is busy, or until the
    // first ship is fully opaque.
    if (IsBusy() || m_dragged || m_pieces.empty() || !m_pieces.front()->look ||
        m_pieces.front()->look->GetWorldAlpha() != 1.0f)
        return;
    // Ships later in the list are tested first, so they win where pictures overlap.
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        const Pipe pipe = *it;
        if (!pipe->look || !pipe->look->HitTest(point)) continue;
        const Slot anchor = FindPieceSlot(pipe);
        if (!anchor) return;
        m_dragged = pipe;
        if (m_blocked) m_blocked->Clear();
        const Vector2 at = pipe->look->GetPosition();
        // Remembers where on the ship it was gripped, so it does not jump to centre itself under
        // the pointer: gripped 20 px right of its centre, it stays 20 px left of the pointer.
        m_grabX = point.x - kScreenCentre.x - at.x;
        m_grabY = point.y - kScreenCentre.y - at.y;
        // Taken before FreeCells, since afterwards the grid no longer knows where the ship was.
        m_pressColumn = static_cast<std::int32_t>(anchor->column);
        m_pressRow = static_cast<std::int32_t>(anchor->row);
        // Must come before SetDragRange, or the ship's own cells would count as obstacles and
        // leave it no room.
        FreeCells(pipe);
        SetDragRange(*pipe, m_pressColumn, m_pressRow);
        return;
    }
}

// Finds the run of free cells around the ship along its axis and turns it into limits for the
// ship's centre. The ship's own cells must already be free.
void CRushHourCore::SetDragRange(const CRushHourPipe& pipe, std::int32_t column, std::int32_t row)
{
    const bool vertical = pipe.IsVertical();
    const std::int32_t n = vertical ? m_rows : m_columns;
    const std::int32_t i = vertical ? row : column;
    auto isFree = [&](std::int32_t j) {
        const Slot slot = vertical ? SlotOf(column, j) : SlotOf(j, row);
        return !slot || slot->IsEmpty();
    };
    std::int32_t lo = 0;
    // Walks from the anchor towards index 0; the cell after the first obstacle is the lowest free
    // one, and without an obstacle it is 0.
    for (std::int32_t j = i; j >= 0; --j)
        if (!isFree(j)) {
            lo = j + 1;
            break;
        }
    std::int32_t hi = n - 1;
    // Walks from the ship's last cell to the far edge in the same way.
    for (std::int32_t j = i + pipe.length - 1; j < n; ++j)
        if (!isFree(j)) {
            hi = j - 1;
            break;
        }
    m_dragReachesTop = vertical && lo == 0;
    const float o = vertical ? m_originY : m_originX;
    const auto cells = [&](std::int32_t k) { return static_cast<float>(k * m_cellSize); };
    const float h = static_cast<float>(m_cellSize / 2);
    // The limits are the centres of the ship at either end of the run, with 10 px of slack at the
    // low end and 5 px at the high end. With origin -175 and cells 0 to 5 free, a ship of two
    // moves between -175 + 35 - 10 = -150 and -175 + 350 - 35 + 5 = 145.
    if (pipe.length == 2) {
        m_dragMin = o + cells(lo) + h - 10;
        m_dragMax = o + cells(hi) - h + 5;
    } else {
        // A ship of three has its centre on its middle cell, hence one cell in from each end of
        // the run.
        m_dragMin = o + cells(lo + 1) - 10;
        m_dragMax = o + cells(hi - 1) + 5;
    }
}

void CRushHourCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed() || !m_dragged || !m_dragged->look) return;
    const Vector2 mouse = Core::Input::MousePosition() - kScreenCentre;
    Vector2 at = m_dragged->look->GetPosition();
    // Where the pointer wants the centre to be; its distance from the clamped value tells how far
    // the player pushes past the stop.
    const float v = m_dragged->IsVertical() ? mouse.y - m_grabY : mouse.x - m_grabX;
    const float clamped = std::max(m_dragMin, std::min(v, m_dragMax));
    (m_dragged->IsVertical() ? at.y : at.x) = clamped;
    m_dragged->look->SetPosition(at);
    // The marked ship pushed up with its way clear is leaving by the exit, not blocked.
    const bool intoExit = m_dragged == m_pieces.front() && m_dragReachesTop && v < clamped;
    // With the slack in the range, the line appears once the pull exceeds 34 px past the last cell
    // position at the low end, or 29 px at the high end. IsShown keeps the text from being set
    // again on each update.
    if (m_blocked && !intoExit && std::fabs(v - clamped) > kPushedPast && !m_blocked->IsShown())
        m_blocked->SetText(Core::GetTextByKey(kBlockedText));
}

void CRushHourCore::OnClick(const Vector2& point, Core::Input::Key key)
{
    TLevelCore::OnClick(point, key);
    DropPiece();
}

void CRushHourCore::OnClickOutside(const Vector2& point, Core::Input::Key key)
{
    TLevelCore::OnClickOutside(point, key);
    DropPiece();
}

void CRushHourCore::OnMouseLeave()
{
    TLevelCore::OnMouseLeave();
    DropPiece();
}

// Ends a drag, whichever of the click, outside click or leave events comes first; later ones find
// nothing held and return.
void CRushHourCore::DropPiece()
{
    if (!m_dragged) return;
    const Pipe pipe = m_dragged;
    m_dragged = nullptr;
    Core::PlaySoundByName(kMoveSound, false, 0.0f);
    if (!pipe->look) {
        Occupy(pipe, m_pressColumn, m_pressRow);
        return;
    }
    const Vector2 from = pipe->look->GetPosition();
    // Testing the anchor cell is enough: the drag range keeps the rest of the ship within free
    // cells.
    Slot slot = SlotAt(pipe->AnchorFromCentre(from));
    // Nothing free under the ship: it goes back to the cells it was lifted from.
    if (!slot || !slot->IsEmpty()) slot = SlotOf(m_pressColumn, m_pressRow);
    if (!slot) return;
    // The grid is updated before the glide, so other ships already see these cells as taken and
    // the solved test below works on the new position.
    Occupy(pipe, static_cast<std::int32_t>(slot->column), static_cast<std::int32_t>(slot->row));
    // The ship that frees the way out holds: no press takes it back while it glides into place.
    if (IsBoardSolved()) SetBusy(true);
    const Vector2 to = pipe->CentreFromAnchor({slot->centreX, slot->centreY});
    AddAction(Core::CFlyAction::Create(pipe->look, kGlideSeconds, Core::DoLineStrategy<Vector2>::Create(from, to),
                                       Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                       Core::MakeDoNothingStrategyFloat(), false))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CRushHourCore::CheckWin)));
}

// True when any cell of the first ship lies in row 0. A held ship covers no cell, so dragging it
// to the top does not count until it is dropped.
bool CRushHourCore::IsBoardSolved() const
{
    if (m_pieces.empty()) return false;
    for (const auto& column : m_grid)
        if (!column.empty() && column.front()->piece == m_pieces.front()) return true;
    return false;
}

void CRushHourCore::CheckWin()
{
    RushHourLevelState* level = CurrentLevel();
    // Runs after every glide, so most calls end here; the IsSolved test keeps a win from being
    // declared twice.
    if (!level || IsSolved() || !IsBoardSolved()) return;
    level->solved = 1;
    if (m_blocked) m_blocked->Clear();
    Win();
    SailOut();
}

// The freed ship leaves the board through the top row and fades away: the player sees it go.
void CRushHourCore::SailOut()
{
    if (m_pieces.empty() || !m_pieces.front()->look) return;
    const auto& look = m_pieces.front()->look;
    const Vector2 from = look->GetPosition();
    // Half a cell up from the first row's centre is the board's edge, then the sail distance: with
    // six rows, -225 - 35 - 120 = -380.
    const Vector2 to{from.x, m_originY - static_cast<float>(m_cellSize) * 0.5f - kSailDistance};
    AddAction(Core::CFlyAction::Create(look, kSailSeconds, Core::DoLineStrategy<Vector2>::Create(from, to),
                                       Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                       Core::MakeDoNothingStrategyFloat(), false));
    AddAction(
        Core::MakeFadeAction(look, kSailSeconds, Core::DoLineStrategy<float>::Create(look->GetAlpha(), 0.0f), false));
}

void CRushHourCore::SaveState()
{
    RushHourLevelState* level = CurrentLevel();
    // Ships and records are matched by index, so differing counts, as after ClearBoard, leave the
    // record untouched.
    if (!level || m_pieces.size() != level->pieces.size()) return;
    for (std::size_t k = 0; k < m_pieces.size(); ++k) {
        // A ship held in the hand covers no cell: its stored place stays.
        const Slot anchor = FindPieceSlot(m_pieces[k]);
        if (!anchor) continue;
        level->pieces[k].column = static_cast<std::int32_t>(anchor->column);
        level->pieces[k].row = static_cast<std::int32_t>(anchor->row);
    }
}

void CRushHourCore::ClearBoard()
{
    m_dragged = nullptr;
    m_pieces.clear();
    for (auto& column : m_grid)
        for (Slot& slot : column) {
            // The markers were added as children of this board and are reached through the slots,
            // so they are removed before the grid is emptied.
            if (slot->marker) slot->marker->Remove(false);
            slot->Clear();
        }
    m_grid.clear();
}

void CRushHourCore::Reset()
{
    RushHourLevelState* level = CurrentLevel();
    const auto& fresh = CGameData::Instance().newGameState.rushhourpuzzleLevels;
    if (!level || LevelIndex() < 0 || static_cast<std::size_t>(LevelIndex()) >= fresh.size()) return;
    // The fresh record is checked before anything is cleared, so a bad one leaves the current
    // board standing.
    if (!IsValidLevel(fresh[static_cast<std::size_t>(LevelIndex())])) return;
    ClearBoard();
    if (m_blocked) m_blocked->Clear();
    *level = fresh[static_cast<std::size_t>(LevelIndex())];
    // The fresh record may have other dimensions than the one it replaces, so sizes and origin are
    // worked out again before the slots are built.
    m_columns = level->columns;
    m_rows = level->rows;
    m_originX = static_cast<float>(35 - 35 * m_columns);
    m_originY = static_cast<float>(35 - 35 * m_rows - 50);
    SetupLevel();
}

void CRushHourCore::OnClose()
{
    TLevelCore::OnClose();
    ClearBoard();
    if (m_background) m_background->Remove(false);
    // Activate takes a set background as a sign that the board exists, so clearing it lets a later
    // activation build anew.
    m_background = nullptr;
    m_blocked = nullptr;
}

} // namespace Minigames
