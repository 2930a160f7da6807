/*
 * Runs a drag-and-fit puzzle: OnPress lifts the topmost piece under the pointer and frees its
 * cells, OnUpdate carries it and marks whether it fits, and OnClick writes its id into the board
 * or refuses it with a reason. A flight that sets a piece in or moves it aside ends in
 * CheckSolved, which lifts the busy state and tests for the win. The board, m_occupancy, is
 * indexed by column, then row; a negative value is a free cell. Piece positions and snap points
 * count from the middle of the screen, picture bounds from its top left corner, so kScreenCentre
 * converts between them.
 */
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "anims/pieces/RadioHatAidPieces.h"
#include "anims/registry/Folders.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/Rect.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/ScreenPlaces.h"
#include "core2/PointerInput.h"
#include <algorithm>
#include <cmath>

using namespace State;

namespace Minigames {

using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
const Vector2 kGridAt{-10, -55};
using Minigames::kScreenHeight;
using Minigames::kScreenWidth;
constexpr char kFirstAidEntryRemark[] = "firstaidfitpuzzle_hint_0";
// A refused piece is told why under the kit, on a dark plate, until the next piece is taken: as
// low as it stands over no loose piece.
const Vector2 kAsideLinePlace{0, 318};
constexpr float kAsideLineWidth = 360.0f;
// Kept free between the plate and the kit's bottom edge, and between the plate and the left and
// right edges of the screen.
constexpr float kAsideLineGap = 4.0f;
// Added to the base layer. Pieces take the base layer plus their place in the draw order, so the
// line stands over them.
constexpr std::int32_t kAsideLineLayer = 60;
constexpr wchar_t kRefusedOffText[] = L"Texts.firstaidfitpuzzle_refused_off";
constexpr wchar_t kRefusedTakenText[] = L"Texts.firstaidfitpuzzle_refused_taken";
constexpr wchar_t kRefusedEdgeText[] = L"Texts.firstaidfitpuzzle_refused_edge";
// For a piece whose cells are all inside the kit and free, but which was let go 30 pixels or more
// from the snap point.
constexpr wchar_t kRefusedAskewText[] = L"Texts.firstaidfitpuzzle_refused_askew";
constexpr wchar_t kRefusedCrossedText[] = L"Texts.firstaidfitpuzzle_refused_crossed";
// A laid-aside piece is moved in steps of this many pixels until it lies over nothing else.
constexpr float kParkStep = 8.0f;

// The centre distance of one side of an overlay: 4, 3, 2 or 1 cells.
float SideOffset(float extent)
{
    // The limits sit just under whole cells of 117 pixels: 4 cells are 468, 3 are 351 and 2 are
    // 234. The result is the way from the centre of the first cell to the centre of the whole
    // side, about 60 pixels for each half cell, so 3 cells give 120.
    if (extent > 460) return 180;
    if (extent > 340) return 120;
    if (extent > 230) return 60;
    return 0;
}

bool KnownPipe(const std::string& name) { return !Anims::FirstAidFitPipes::GetFactory(name).IsNull(); }

} // namespace

// Checks what the set-up code later uses without checking: the number of cells, the cell numbers
// within a piece's box and the picture names.
bool CFirstAidFitPuzzleCore::IsValidLevel(const FirstAidLevelState& level) const
{
    // Negative sizes must be turned away before the casts below, where they would become huge
    // unsigned numbers.
    if (level.columns < 0 || level.rows < 0 || level.columns > 64 || level.rows > 64) return false;
    if (!Minigames::WithinReach(level.originX, level.originY)) return false;
    // SetupLevel reads cells[i * rows + j] for each column and row, so a shorter list would be
    // read past its end.
    if (level.cells.size() != static_cast<std::size_t>(level.columns) * static_cast<std::size_t>(level.rows))
        return false;
    for (const FirstAidPieceState& piece : level.pieces) {
        // The 4 x 4 box has the cells 0 to 15; CreatePieces turns the number straight into array
        // indexes.
        if (!std::all_of(piece.cells.begin(), piece.cells.end(), [](std::int32_t n) { return n >= 0 && n <= 15; }))
            return false;
        if (!Minigames::WithinReach(piece.x, piece.y)) return false;
        for (const char* suffix : {"", "mask", "maskW"})
            if (!KnownPipe(piece.name + suffix)) return false;
    }
    return true;
}

void CFirstAidFitPuzzleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the kit is made once.
    if (!FrameAnim() || !CurrentLevel() || m_kitFrame) return;
    const FirstAidLevelState& level = *CurrentLevel();
    m_cellSize = kCellSize;
    m_columns = static_cast<float>(level.columns);
    m_rows = static_cast<float>(level.rows);
    m_origin = {static_cast<float>(level.originX), static_cast<float>(level.originY)};
    m_kitFrame = Anims::CFirstAidFrame::Create();
    m_kitFrame->SetPositionXY(0, 0);
    m_kitFrame->SetLayer(BaseLayer());
    m_gridOverlay = Anims::CFAFPGrid::Create();
    m_gridOverlay->SetAlpha(0);
    m_gridOverlay->SetLayer(BaseLayer() + 1);
    m_gridOverlay->SetPosition(kGridAt);
    AddChild(m_kitFrame);
    AddChild(m_gridOverlay);
    m_refusal = Core::Make<CBackedLine>(*this, kAsideLinePlace, kAsideLineWidth, BaseLayer() + kAsideLineLayer);
    // Moves the origin from the level's anchor to the centre of the first cell. With 4 columns x
    // goes back by 175.5, so the columns stand at -175.5, -58.5, 58.5 and 175.5 around the anchor.
    // In y the shift is half of all the rows plus 2 pixels, which puts the rows half a cell and 2
    // pixels higher than centred.
    m_origin.x -= (m_columns - 1) * kCellSize / 2;
    m_origin.y -= m_rows * kCellSize / 2 + 2;
    m_asideTarget = {0, 0};
    SetupLevel();
    // Has to follow SetupLevel, which ends by clearing the busy state; a solved kit then takes no
    // presses.
    if (IsSolved()) SetBusy(true);
}

// Builds the snap points and the board from the level record, then the pieces. It expects m_origin
// to be the centre of the first cell already, and m_recordOrder to be empty.
void CFirstAidFitPuzzleCore::SetupLevel()
{
    const FirstAidLevelState* level = CurrentLevel();
    if (!level) return;
    const auto cols = static_cast<std::size_t>(level->columns);
    const auto rowCount = static_cast<std::size_t>(level->rows);
    m_snapPoints.assign(cols, {});
    m_occupancy.assign(cols, {});
    for (std::size_t i = 0; i < cols; ++i)
        for (std::size_t j = 0; j < rowCount; ++j) {
            m_snapPoints[i].push_back(
                {m_origin.x + kCellSize * static_cast<float>(i), m_origin.y + kCellSize * static_cast<float>(j)});
            // The record lists cells column by column: with 5 rows, column 2 and row 3 are cell 2
            // * 5 + 3 = 13.
            m_occupancy[i].push_back(level->cells[i * rowCount + j]);
        }
    CreatePieces();
    m_dragged = nullptr;
    SetBusy(false);
}

// Appends to m_recordOrder without emptying it, so a second set-up needs ClearPieces first, as
// Reset does.
void CFirstAidFitPuzzleCore::CreatePieces()
{
    m_drawOrder.clear();
    for (const FirstAidPieceState& entry : CurrentLevel()->pieces) {
        Pipe pipe = Core::Make<CFirstAidFitPipe>();
        // The array starts as zeros, and zero would count as a covered cell, since the tests treat
        // only negative values as empty.
        for (auto& column : pipe->shape)
            column.fill(-1);
        // Box cells are numbered row by row: 6 becomes column 2, row 1.
        for (std::int32_t n : entry.cells)
            pipe->shape[static_cast<std::size_t>(n % 4)][static_cast<std::size_t>(n / 4)] = 1;
        pipe->piece = Anims::FirstAidFitPipes::TryCreate(entry.name);
        pipe->mask = Anims::FirstAidFitPipes::TryCreate(entry.name + "mask");
        pipe->maskW = Anims::FirstAidFitPipes::TryCreate(entry.name + "maskW");
        pipe->id = entry.id;
        for (const auto& visual : {pipe->piece, pipe->mask, pipe->maskW}) {
            if (!visual) continue;
            visual->SetPositionXY(static_cast<float>(entry.x), static_cast<float>(entry.y));
            visual->SetLayer(BaseLayer() + (entry.placed ? 0 : 1));
            AddChild(visual);
        }
        if (pipe->mask) pipe->mask->SetAlpha(0);
        if (pipe->maskW) pipe->maskW->SetAlpha(0);
        pipe->placed = entry.placed != 0;
        if (!pipe->placed) SetFitMark(*pipe, 0);
        m_drawOrder.push_back(pipe);
        // This list keeps the order of the level's pieces, which SaveState relies on to match them
        // by index; m_drawOrder is reshuffled whenever a piece is raised or lowered.
        m_recordOrder.push_back(pipe);
    }
}

void CFirstAidFitPuzzleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed() || !m_dragged) return;
    // Taking off the grab offset keeps the point that was pressed under the pointer, instead of
    // making the piece jump to it.
    const Vector2 at = Core::Input::GetInputManager().GetMousePosition() - kScreenCentre - m_grabOffset;
    for (const auto& visual : {m_dragged->piece, m_dragged->mask, m_dragged->maskW})
        if (visual) visual->SetPosition(at);
    ProbeFit(*m_dragged);
}

// Only the left button raises presses.
void CFirstAidFitPuzzleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    // A press while a piece is carried picks nothing; the release drops it.
    if (IsBusy() || m_dragged || !m_kitFrame || m_kitFrame->GetWorldAlpha() < kLiveAlpha) return;
    // Backwards, because the last piece in the draw order lies on top and should be the one
    // picked.
    for (auto it = m_drawOrder.rbegin(); it != m_drawOrder.rend(); ++it) {
        // A copy of the holder, not a reference: RaisePiece shifts the elements of m_drawOrder
        // while it still uses its argument.
        const Pipe pipe = *it;
        if (!pipe->piece || !pipe->piece->HitTest(point)) continue;
        if (pipe->placed) {
            pipe->placed = false;
            // The piece's cells are found by its id, so the place it was set down need not be
            // remembered. Once they are free, CanPlace lets the piece go back to the same spot.
            for (auto& column : m_occupancy)
                for (std::int32_t& cell : column)
                    if (cell == pipe->id) cell = -1;
        }
        Fade(m_gridOverlay, 1, kGridFadeSeconds);
        if (m_refusal) m_refusal->Clear();
        m_grabOffset = point - kScreenCentre - pipe->piece->GetPosition();
        RaisePiece(pipe);
        return;
    }
}

template <class F>
void CFirstAidFitPuzzleCore::ForEachSnapInReach(const Vector2& at, F&& visit) const
{
    for (std::size_t i = 0; i < m_snapPoints.size(); ++i)
        for (std::size_t j = 0; j < m_snapPoints[i].size(); ++j)
            if (Core::Distance(m_snapPoints[i][j], at) < kSnapReach) {
                visit(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
                // Leaves only this column. Snap points are 117 pixels apart and the reach is under
                // 30, so no position is near two of them, and the visitor runs at most once over
                // the whole board.
                break;
            }
}

// Run on each update while a piece is carried. Out of reach of every snap point counts as not
// fitting, so a carried piece shows one mark or the other.
void CFirstAidFitPuzzleCore::ProbeFit(CFirstAidFitPipe& pipe)
{
    if (!pipe.piece) return;
    bool near = false;
    ForEachSnapInReach(pipe.piece->GetPosition(), [&](std::int32_t i, std::int32_t j) {
        near = true;
        SetFitMark(pipe, CanPlace(pipe, i, j) ? 1 : -1);
    });
    if (!near) SetFitMark(pipe, -1);
}

// 1 shows the mask overlay, -1 the maskW overlay, and 0 hides both.
void CFirstAidFitPuzzleCore::SetFitMark(CFirstAidFitPipe& pipe, std::int32_t v)
{
    if (pipe.mask) pipe.mask->SetAlpha(v == 1 ? 1.0f : 0.0f);
    if (pipe.maskW) pipe.maskW->SetAlpha(v == -1 ? 1.0f : 0.0f);
}

// i and j name the board cell under the first cell of the piece's box. Only covered cells are
// tested, so empty parts of the box may hang over the edge: a piece covering box cells 0 and 4
// alone, tried at column 3, row 1, needs just (3, 1) and (3, 2).
bool CFirstAidFitPuzzleCore::CanPlace(const CFirstAidFitPipe& pipe, std::int32_t i, std::int32_t j) const
{
    const auto cols = static_cast<std::int32_t>(m_occupancy.size());
    for (std::int32_t c = 0; c < 4; ++c)
        for (std::int32_t r = 0; r < 4; ++r) {
            if (pipe.shape[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] < 0) continue;
            // The bounds first: a cell off the board is never read.
            if (i + c < 0 || i + c >= cols || j + r < 0) return false;
            const auto& column = m_occupancy[static_cast<std::size_t>(i + c)];
            if (j + r >= static_cast<std::int32_t>(column.size())) return false;
            if (column[static_cast<std::size_t>(j + r)] >= 0) return false;
        }
    return true;
}

void CFirstAidFitPuzzleCore::OnClick(const Vector2& point, Core::Input::Key key)
{
    TLevelCore::OnClick(point, key);
    if (!m_dragged) return;
    const Pipe pipe = m_dragged;
    // Let go first, so that OnUpdate no longer pulls the piece to the pointer while it flies; the
    // local holder keeps it for the rest of the method.
    m_dragged = nullptr;
    Fade(m_gridOverlay, 0, kGridFadeSeconds);
    SetFitMark(*pipe, 0);
    if (!pipe->piece) return;
    // MovePieceAside starts from the drop point and changes only the coordinates that are out of
    // its limits.
    m_asideTarget = pipe->piece->GetPosition();
    ForEachSnapInReach(pipe->piece->GetPosition(), [&](std::int32_t i, std::int32_t j) {
        if (pipe->placed || !CanPlace(*pipe, i, j)) return;
        pipe->placed = true;
        for (std::int32_t c = 0; c < 4; ++c)
            for (std::int32_t r = 0; r < 4; ++r)
                if (pipe->shape[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] >= 0)
                    m_occupancy[static_cast<std::size_t>(i + c)][static_cast<std::size_t>(j + r)] = pipe->id;
        // Placed pieces go to the bottom, so loose ones are drawn over them and are hit first.
        LowerPiece(pipe);
        Core::PlaySoundByName(kPlaceSound, false, 0.0f);
        Fly(pipe, m_snapPoints[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], true);
        // The last piece set in holds: no press lifts it again while it settles into the kit.
        if (AllPlaced()) SetBusy(true);
    });
    if (pipe->placed) return;
    Core::PlaySoundByName(kRefuseSound, false, 0.0f);
    // Asked before the piece is sent off, since the answer depends on where it was let go.
    const wchar_t* why = RefusalKey(*pipe);
    m_parkedAt = pipe->piece->GetPosition();
    MovePieceAside(pipe);
    if (m_refusal) {
        m_refusal->SetText(Core::GetTextByKey(why));
        // Comes after MovePieceAside, which sets m_parkedAt, the resting place that the line must
        // not hide.
        PlaceRefusal(*pipe);
    }
}

// Under the kit, the place nearest the middle of the screen's foot, as low as words may stand, where the
// line hides no loose piece (the refused one where it comes to lie); the foot's middle when there is none.
void CFirstAidFitPuzzleCore::PlaceRefusal(CFirstAidFitPipe& refused)
{
    m_refusal->MoveTo(kAsideLinePlace);
    const Core::Rect plate = m_refusal->PlateBounds();
    const float half = plate.Height() / 2;
    std::vector<Core::Rect> loose;
    for (const Pipe& other : m_recordOrder) {
        if (!other->piece || other->placed) continue;
        Core::Rect r = other->piece->GetBounds();
        if (other.Get() == &refused) {
            // The refused piece may still be on its way, so its bounds are shifted by what is left
            // of the flight.
            const Vector2 shift = m_parkedAt - other->piece->GetPosition();
            r = r.Shifted(shift.x, shift.y);
        }
        loose.push_back(r);
    }
    const float kitBottom = KitCellsBounds().bottom;
    const float foot = LowestLineEnd() - half;
    const float halfWidth = plate.Width() / 2;
    Vector2 best{kScreenCentre.x, foot};
    float nearest = -1;
    // Searches upwards from the lowest row in steps of 8 pixels, while the plate's top stays clear
    // of the kit.
    for (float middleY = foot; middleY - half >= kitBottom + kAsideLineGap; middleY -= kParkStep)
        for (float middleX = halfWidth + kAsideLineGap; middleX + halfWidth <= kScreenWidth - kAsideLineGap;
             middleX += kParkStep) {
            const float d = std::hypot(middleX - kScreenCentre.x, middleY - foot);
            // Only a strictly nearer place replaces the best one, so of two equally near the first
            // found stays: the lower row, then the one further left.
            if (nearest >= 0 && d >= nearest) continue;
            const Core::Rect r =
                plate.Shifted(middleX - (plate.left + plate.right) / 2, middleY - (plate.top + plate.bottom) / 2);
            if (std::any_of(loose.begin(), loose.end(), [&](const Core::Rect& t) { return t.Overlaps(r); })) continue;
            best = {middleX, middleY}, nearest = d;
        }
    m_refusal->MoveTo(best - kScreenCentre);
}

// Why the piece does not fit where it was let go: off the kit's cells, over the kit's crossed-out
// cell, over a filled cell, or hanging over the kit's edge.
// Told from the cells the piece lies over (its box's first cell on the nearest cell of the kit's
// grid, inside the kit or not), not only from a snap point in reach: a piece let go near a row's
// edge, its box's corner off the kit, lies over cells of the kit all the same.
const wchar_t* CFirstAidFitPuzzleCore::RefusalKey(const CFirstAidFitPipe& pipe) const
{
    if (!pipe.piece) return kRefusedOffText;
    // The offset from the first cell's centre, in cells, rounded to the nearest: 164 pixels to the
    // right is 1.4, so column 1. It may fall outside the board, which the loop below counts as
    // hanging over the edge.
    const Vector2 along = (pipe.piece->GetPosition() - m_origin) * (1.0f / kCellSize);
    const auto i = static_cast<std::int32_t>(std::lround(along.x));
    const auto j = static_cast<std::int32_t>(std::lround(along.y));
    const auto cols = static_cast<std::int32_t>(m_occupancy.size());
    bool onKit = false, crossed = false, taken = false, edge = false;
    for (std::int32_t c = 0; c < 4; ++c)
        for (std::int32_t r = 0; r < 4; ++r) {
            if (pipe.shape[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] < 0) continue;
            if (i + c < 0 || i + c >= cols || j + r < 0 ||
                j + r >= static_cast<std::int32_t>(m_occupancy[static_cast<std::size_t>(i + c)].size())) {
                edge = true;
                continue;
            }
            onKit = true;
            const std::int32_t held = m_occupancy[static_cast<std::size_t>(i + c)][static_cast<std::size_t>(j + r)];
            if (held < 0) continue;
            (KitsOwnCell(held) ? crossed : taken) = true;
        }
    if (!onKit) return kRefusedOffText;
    // One reason is told even if several hold: a crossed-out cell comes before a filled one, and
    // that before the edge. Askew is what remains when all the cells are inside and free.
    if (crossed) return kRefusedCrossedText;
    return taken ? kRefusedTakenText : edge ? kRefusedEdgeText : kRefusedAskewText;
}

// A blocked cell no piece of the level holds is the kit's own (drawn crossed out): nothing goes there.
bool CFirstAidFitPuzzleCore::KitsOwnCell(std::int32_t held) const
{
    return held >= 0 && std::none_of(m_recordOrder.begin(), m_recordOrder.end(),
                                     [&](const Pipe& pipe) { return pipe && pipe->id == held; });
}

// The way from the piece's position, the centre of its box's first cell, to the middle of its
// picture, judged by the size of the maskW overlay. Without that overlay the position itself
// serves as the middle.
Vector2 CFirstAidFitPuzzleCore::GetSizeOffset(CFirstAidFitPipe& pipe)
{
    if (!pipe.maskW) return {0, 0};
    const Core::Rect bounds = pipe.maskW->GetLocalBounds();
    return {SideOffset(std::fabs(bounds.Width())), SideOffset(std::fabs(bounds.Height()))};
}

// Keeps the middle of a refused piece within 512 pixels to either side and between -300 and 200 in
// height, and sends it out of the band within 380 pixels of the centre. A piece 2 cells wide let
// go at x = 100 has its middle at 160, so it goes to x = 452, with its middle at 512. The piece
// must have a picture.
void CFirstAidFitPuzzleCore::MovePieceAside(const Pipe& pipe)
{
    const Vector2 at = pipe->piece->GetPosition();
    const Vector2 offset = GetSizeOffset(*pipe);
    const float cx = at.x + offset.x;
    const float cy = at.y + offset.y;
    Vector2 target = m_asideTarget;
    bool moves = false;
    if (cx > 512)
        target.x = 512 - offset.x, moves = true;
    else if (cx < -512)
        target.x = -512 - offset.x, moves = true;
    if (cy > 200)
        target.y = 200 - offset.y, moves = true;
    else if (cy < -300)
        target.y = -300 - offset.y, moves = true;
    // Out of the board's band, to the nearer side.
    if (cx >= 0 && cx < 380)
        target.x = 512 - offset.x, moves = true;
    else if (cx > -380 && cx < 0)
        target.x = -512 - offset.x, moves = true;
    m_parkedAt = at;
    // A piece let go beside the board within the limits stays there; no flight starts, so the busy
    // state must not be set.
    if (!moves) return;
    // Laid aside, the piece never comes to lie over another loose one.
    m_parkedAt = ClearOfLoosePieces(*pipe, OnScreen(*pipe, target));
    // Holds off presses during the flight. CheckSolved, run when the flight ends, clears it again;
    // the refused piece is not placed, so no win follows.
    SetBusy(true);
    Fly(pipe, m_parkedAt, true);
}

// The place nearest `to` where the piece lies wholly on the screen over no other loose piece, the
// kit's cells and the puzzle's buttons; `to` itself when it lies over no other loose piece, or when
// no place is clear.
Vector2 CFirstAidFitPuzzleCore::ClearOfLoosePieces(CFirstAidFitPipe& pipe, const Vector2& to)
{
    const Vector2 from = pipe.piece->GetPosition();
    const Core::Rect there = pipe.piece->GetBounds().Shifted(to.x - from.x, to.y - from.y);
    std::vector<Core::Rect> loose;
    // Placed pieces are left out here; the kit's cells, added to the fixed areas below, cover
    // them.
    for (const Pipe& other : m_recordOrder)
        if (other.Get() != &pipe && other->piece && !other->placed) loose.push_back(other->piece->GetBounds());
    const auto overlaps = [](const std::vector<Core::Rect>& rects, const Core::Rect& r) {
        return std::any_of(rects.begin(), rects.end(), [&](const Core::Rect& t) { return t.Overlaps(r); });
    };
    if (!overlaps(loose, there)) return to;
    std::vector<Core::Rect> fixed = {KitCellsBounds()};
    for (const auto* button : {&SkipButton(), &ResetButton(), &ExitButton()})
        if (*button) fixed.push_back((*button)->GetBounds());
    // Steps from the screen's left and top edges, and flush with its right and bottom edges, where
    // a wide piece may just fit beside the kit.
    const auto steps = [](float size, float room) {
        std::vector<float> at;
        for (float v = 0; v + size <= room; v += kParkStep)
            at.push_back(v);
        // For a size of 100 and a room of 250 the steps end at 144, and this adds 150, flush with
        // the far edge. A picture larger than the room gets no steps at all, and the target is
        // returned unchanged.
        if (size <= room) at.push_back(room - size);
        return at;
    };
    Vector2 best = to;
    float nearest = -1;
    for (const float left : steps(there.Width(), kScreenWidth))
        for (const float top : steps(there.Height(), kScreenHeight)) {
            const Vector2 shift{left - there.left, top - there.top};
            const float d = std::hypot(shift.x, shift.y);
            // The cheap distance test comes first and saves the overlap tests for places that
            // could not win.
            if (nearest >= 0 && d >= nearest) continue;
            const Core::Rect r = there.Shifted(shift.x, shift.y);
            if (overlaps(loose, r) || overlaps(fixed, r)) continue;
            best = to + shift, nearest = d;
        }
    return best;
}

// The kit's cells on the screen.
Core::Rect CFirstAidFitPuzzleCore::KitCellsBounds() const
{
    Core::Rect cells = Core::Rect::Empty();
    for (const auto& column : m_snapPoints)
        for (const Vector2& point : column) {
            // Snap points are cell centres, so each cell reaches half a cell, 58.5 pixels, to
            // every side of its point.
            cells.Include(kScreenCentre.x + point.x - m_cellSize / 2, kScreenCentre.y + point.y - m_cellSize / 2);
            cells.Include(kScreenCentre.x + point.x + m_cellSize / 2, kScreenCentre.y + point.y + m_cellSize / 2);
        }
    return cells;
}

// The piece's picture moved to the target, shifted back wholly onto the screen where it would stand out.
Vector2 CFirstAidFitPuzzleCore::OnScreen(CFirstAidFitPipe& pipe, Vector2 target)
{
    const Core::Rect bounds = pipe.piece->GetBounds();
    Vector2 shift = target - pipe.piece->GetPosition();
    const auto into = [](float low, float high, float limit, float& by) {
        // A picture larger than the screen cannot be brought wholly onto it and keeps its shift.
        if (high - low > limit) return;
        // The shift counts from where the picture is now. With a left edge at 20 and a shift of
        // -50 the edge would land at -30, so the shift becomes -20 and the edge stops at 0.
        if (low + by < 0)
            by = -low;
        else if (high + by > limit)
            by = limit - high;
    };
    into(bounds.left, bounds.right, kScreenWidth, shift.x);
    into(bounds.top, bounds.bottom, kScreenHeight, shift.y);
    return pipe.piece->GetPosition() + shift;
}

void CFirstAidFitPuzzleCore::Fly(const Pipe& pipe, const Vector2& to, bool thenCheck)
{
    for (const auto& visual : {pipe->mask, pipe->maskW, pipe->piece}) {
        if (!visual) continue;
        auto fly = AddAction(Core::CFlyAction::Create(
            visual, kSnapSeconds, Core::DoLineStrategy<Vector2>::Create(visual->GetPosition(), to),
            Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
            Core::MakeDoNothingStrategyFloat(), false));
        // All three visuals fly, but only the picture's flight carries the check, so it runs once
        // for each move.
        if (thenCheck && visual == pipe->piece)
            fly->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CFirstAidFitPuzzleCore::CheckSolved)));
    }
}

// Starts from the part's present alpha, so a fade that turns back halfway does not jump.
void CFirstAidFitPuzzleCore::Fade(const Core::THolder<Core::CComponent>& part, float to, float seconds)
{
    if (!part) return;
    AddAction(Core::MakeFadeAction(part, seconds, Core::DoLineStrategy<float>::Create(part->GetAlpha(), to), false));
}

// Puts the piece last in the draw order, which is on top, and makes it the carried one. The
// argument must not refer to an element of m_drawOrder, because the removal moves those elements;
// the same holds for LowerPiece.
void CFirstAidFitPuzzleCore::RaisePiece(const Pipe& pipe)
{
    m_drawOrder.erase(std::remove(m_drawOrder.begin(), m_drawOrder.end(), pipe), m_drawOrder.end());
    m_drawOrder.push_back(pipe);
    Restack();
    m_dragged = pipe;
}

void CFirstAidFitPuzzleCore::LowerPiece(const Pipe& pipe)
{
    m_drawOrder.erase(std::remove(m_drawOrder.begin(), m_drawOrder.end(), pipe), m_drawOrder.end());
    m_drawOrder.insert(m_drawOrder.begin(), pipe);
    Restack();
}

// Turns the draw order into layers, one for each piece. It has to run after every change of the
// order, or the picture seen on top would not be the one OnPress finds first.
void CFirstAidFitPuzzleCore::Restack()
{
    for (std::size_t k = 0; k < m_drawOrder.size(); ++k)
        if (m_drawOrder[k]->piece) m_drawOrder[k]->piece->SetLayer(BaseLayer() + static_cast<std::int32_t>(k));
}

void CFirstAidFitPuzzleCore::CheckSolved()
{
    // Ends the hold set by OnClick for the last piece or by MovePieceAside for a refused one,
    // whatever the outcome below.
    SetBusy(false);
    // AllPlaced is true for an empty list, so without this test a flight ending after the pieces
    // were cleared would count as a win. A level already solved is not won twice.
    if (m_recordOrder.empty() || IsSolved()) return;
    if (!AllPlaced()) return;
    if (CurrentLevel()) CurrentLevel()->solved = 1;
    if (m_refusal) m_refusal->Clear();
    Win();
}

bool CFirstAidFitPuzzleCore::AllPlaced() const
{
    return std::all_of(m_recordOrder.begin(), m_recordOrder.end(), [](const Pipe& p) { return p->placed; });
}

// Lets go of the piece holders; a piece takes its visuals off their parent when its last holder
// goes. The snap points stay until SetupLevel makes them anew.
void CFirstAidFitPuzzleCore::ClearPieces()
{
    m_dragged = nullptr;
    m_drawOrder.clear();
    m_recordOrder.clear();
    m_occupancy.clear();
}

void CFirstAidFitPuzzleCore::Reset()
{
    FirstAidLevelState* level = CurrentLevel();
    const auto& fresh = CGameData::Instance().newGameState.firstaidfitpuzzleLevels;
    // Checked before anything is cleared, so a reset without a matching new-game level leaves the
    // board as it was.
    if (!level || LevelIndex() < 0 || static_cast<std::size_t>(LevelIndex()) >= fresh.size()) return;
    ClearPieces();
    if (m_refusal) m_refusal->Clear();
    *level = fresh[static_cast<std::size_t>(LevelIndex())];
    SetupLevel();
}

void CFirstAidFitPuzzleCore::SaveState()
{
    FirstAidLevelState* level = CurrentLevel();
    // After ClearPieces the list is empty; saving then would overwrite the record's cells with an
    // empty board.
    if (!level || m_recordOrder.empty() || m_recordOrder.size() != level->pieces.size()) return;
    for (std::size_t k = 0; k < m_recordOrder.size(); ++k) {
        FirstAidPieceState& entry = level->pieces[k];
        // A carried piece was marked loose when it was lifted, so it is saved as loose, at the
        // place it has been carried to.
        entry.placed = m_recordOrder[k]->placed ? 1 : 0;
        if (!m_recordOrder[k]->piece) continue;
        entry.x = Minigames::StoredCoordinate(m_recordOrder[k]->piece->GetPosition().x);
        entry.y = Minigames::StoredCoordinate(m_recordOrder[k]->piece->GetPosition().y);
    }
    // Written column by column, the order in which SetupLevel reads it back.
    level->cells.clear();
    for (const auto& column : m_occupancy)
        level->cells.insert(level->cells.end(), column.begin(), column.end());
}

void CFirstAidFitPuzzleCore::ShowEntryMessage() { RemarkLevelEntry(kFirstAidEntryRemark, WithoutLevel::FrameOnly); }

std::string CFirstAidFitPuzzleCore::EntryLine() const { return kFirstAidEntryRemark; }

// A loose piece reaching below the kit's cells lies where a remark at the foot would stand: the
// entry line then ends above the kit, over no piece.
std::optional<float> CFirstAidFitPuzzleCore::EntryLineBottom()
{
    // y grows downwards, so the kit's top is the smallest value. The starting values are the
    // screen's opposite edges, which any cell on the screen replaces.
    float highest = kScreenCentre.y, lowest = -kScreenCentre.y;
    for (const auto& column : m_snapPoints)
        for (const Core::Vector2& point : column)
            highest = std::min(highest, point.y), lowest = std::max(lowest, point.y);
    const float kitTop = kScreenCentre.y + highest - m_cellSize / 2;
    const float kitBottom = kScreenCentre.y + lowest + m_cellSize / 2;
    for (const Pipe& pipe : m_recordOrder)
        if (pipe && !pipe->placed && pipe->piece && pipe->piece->GetBounds().bottom > kitBottom)
            return kitTop - kEntryLineGap;
    return std::nullopt;
}

void CFirstAidFitPuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    ClearPieces();
    // Without a kit frame OnPress returns at once, and a later Activate can build the kit again.
    m_kitFrame = nullptr;
    m_gridOverlay = nullptr;
    m_refusal = nullptr;
}

} // namespace Minigames
