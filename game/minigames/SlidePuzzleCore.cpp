#include "game/minigames/SlidePuzzleCore.h"
#include "anims/pieces/SlideTrunkPieces.h"
#include "anims/registry/Folders.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/CoreCallAction.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cstdlib>

using namespace State;

namespace Minigames {

using Core::THolder;
using Core::Vector2;

namespace {

constexpr char kSlideSound[] = "minigames\\slide_move";
constexpr char kBlockSound[] = "minigames\\slide_block";
constexpr std::int32_t kSlideTileLayer = 2;
constexpr std::int32_t kArrivingLayer = 3;
constexpr std::int32_t kBoxLayer = 802;
constexpr std::int32_t kNoteLayerAfterSkip = 805;
constexpr std::int32_t kNoteLayerAfterWin = 808;
using Minigames::kBoardRise;
constexpr float kWinExitDelay = 0.5f;
constexpr float kWinExitFade = 0.5f;
using Minigames::kOutOfSight;
using Minigames::kArrivalStart;
constexpr char kSlidePuzzleKey[] = "slidepuzzle";
// Over the box, where its bar stood, while the note waits: what to do with it, then what it
// says, until a click ends the puzzle (in the room a remark reads it again).
constexpr wchar_t kNoteLineText[] = L"Texts.slidepuzzle_note";
constexpr wchar_t kNoteWordsText[] = L"Texts.slidepuzzle_note_words";
const Vector2 kNoteLinePlace{0, -294};
constexpr float kNoteLineWidth = 960.0f;
constexpr std::int32_t kNoteLineLayer = 810;
// Beside the board, at its left, while the tiles are played: the whole picture, small, its gap at the
// bottom right as the solved board leaves it, under a caption that says what it is. While the
// pointer rests on it, the whole picture shows full size over the board.
constexpr wchar_t kGoalText[] = L"Texts.slidepuzzle_goal";
constexpr float kGoalCell = 36.0f;
constexpr float kGoalCaptionWidth = 140.0f;
constexpr std::int32_t kGoalPeekLayer = 4;
// The solved picture's gap: the bottom right cell, column and row 2.
constexpr std::size_t kGapCell = 2;
constexpr float kGoalCaptionGap = 4.0f;
// Under the board, why a clicked tile did not move: only a tile beside the gap slides.
constexpr wchar_t kTileRefusedText[] = L"Texts.slidepuzzle_blocked";
constexpr float kTileRefusedGap = 30.0f;
constexpr float kTileRefusedWidth = 540.0f;
constexpr std::int32_t kTileRefusedLayer = 40;

// The start arrangements per column, rows 0 to 2: level 0, then every other level.
constexpr std::int32_t kStartLevel0[] = {0, 1, 2, 6, 3, 4, 7, 5, 8};
constexpr std::int32_t kStartOther[] = {0, 2, 5, 4, 1, 7, 3, 6, 8};

std::int32_t TileCode(std::int32_t tile, std::int32_t size)
{
    return tile < 0 ? CSlidePuzzleCore::kHole : (tile / size) * 1000 + tile % size;
}

bool IsKnownPrefix(const std::string& prefix) { return prefix == "slide" || prefix == "orion"; }

} // namespace

std::string CSlidePuzzleCore::PictureName(const std::string& prefix, std::int32_t tile)
{
    if (tile == kHole) return prefix + "0_0";
    if (tile < 0 || tile >= kSize * kSize) return {};
    return prefix + std::to_string(tile % kSize) + "_" + std::to_string(tile / kSize);
}

// A record the board cannot show (a tile without picture, a tile twice, no hole, an unknown set, a
// centre off the screen or a reset request no play makes) fails here, so the level is taken from
// the new-game state instead.
bool CSlidePuzzleCore::IsValidLevel(const SlidePuzzleLevelState& level) const
{
    if (level.cells.size() != static_cast<std::size_t>(kSize * kSize)) return false;
    if (level.mode != 0 && level.mode != kSize && level.mode != -kSize) return false;
    if (!Minigames::WithinReach(level.centreX, level.centreY)) return false;
    if (level.resetRequest < -Minigames::kCountLimit || level.resetRequest > Minigames::kCountLimit) return false;
    if (!IsKnownPrefix(level.picturePrefix)) return false;
    if (level.holeColumn < 0 || level.holeColumn >= kSize || level.holeRow < 0 || level.holeRow >= kSize) return false;
    if (level.cells[static_cast<std::size_t>(level.holeColumn * kSize + level.holeRow)] != kHole) return false;
    std::vector<bool> seen(static_cast<std::size_t>(kSize * kSize), false);
    std::int32_t holes = 0;
    for (std::int32_t v : level.cells) {
        if (v == kHole) {
            ++holes;
            continue;
        }
        if (v < 0 || v >= kSize * kSize || seen[static_cast<std::size_t>(v)]) return false;
        seen[static_cast<std::size_t>(v)] = true;
    }
    return holes == 1;
}

Vector2 CSlidePuzzleCore::CellPosition(std::int32_t column, std::int32_t row) const
{
    return m_origin + Vector2{static_cast<float>(column) * kCellSize, static_cast<float>(row) * kCellSize};
}

// A remark at the screen's foot would lie over the bottom row of tiles: the entry line ends above
// the board's top row instead, where the buttons come only once it has been read.
std::optional<float> CSlidePuzzleCore::EntryLineBottom()
{
    if (!m_board) return std::nullopt;
    return kScreenCentre.y + CellPosition(0, 0).y - kCellSize / 2 - kEntryLineGap;
}

void CSlidePuzzleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_board) return;
    SlidePuzzleLevelState& level = *CurrentLevel();
    m_openedBySkip = m_handCursorShown = false;
    m_size = std::abs(level.mode);
    const float h = static_cast<float>(kSize - 1) * kCellSize * 0.5f;
    m_origin = {static_cast<float>(level.centreX) - h, static_cast<float>(level.centreY) - h - kBoardRise};
    if (level.mode == 0) {
        Leave();
        SetBusy(false);
        MakeBoard(true, {static_cast<float>(level.centreX), static_cast<float>(level.centreY) - kBoardRise});
        // Won by play, the box comes back as the win left it: the note ends the puzzle, no Continue.
        // Opened by the skip, its Continue stands beside the note.
        const bool won = level.solved != 0;
        ShowBox(won ? kNoteLayerAfterWin : kNoteLayerAfterSkip);
        ShowNoteLine(kNoteLineText);
        if (WinExitButton()) WinExitButton()->SetAlpha(won ? 0.0f : 1.0f);
        if (won && WinExitButton()) WinExitButton()->SetVisible(false);
        if (won && FramePanel()) FramePanel()->SetAlpha(0);
        return;
    }
    m_missingCells = {{0, 0}, {1, 1}, {1, 2}};
    MakeBoard(LevelIndex() != 1, CellPosition(1, 1));
    BuildBoard();
    MakeGoalPicture();
    const Vector2 under = CellPosition(1, m_size - 1) + Vector2{0, kCellSize / 2 + kTileRefusedGap};
    m_blocked = Core::Make<CBackedLine>(*this, under, kTileRefusedWidth, BaseLayer() + kTileRefusedLayer);
    if (level.resetRequest < 0) {
        Reset();
        level.resetRequest = -level.resetRequest;
    }
    if (IsSolved()) SetBusy(true);
}

void CSlidePuzzleCore::MakeBoard(bool secondBoard, const Vector2& at)
{
    m_board = secondBoard ? THolder<Core::CContainer>(Anims::CUpSlide2::Create())
                          : THolder<Core::CContainer>(Anims::CUpSlide::Create());
    if (!m_board) return;
    m_board->SetPosition(at);
    AddChild(m_board);
}

void CSlidePuzzleCore::MakeGoalPicture()
{
    const SlidePuzzleLevelState* level = CurrentLevel();
    if (!m_board || !level || m_goal) return;
    m_goal = Core::Make<Core::CContainer>();
    m_goal->SetLayer(BaseLayer() + kSlideTileLayer);
    // Midway between the screen's left edge and the board's.
    const float boardLeft = m_board->GetPosition().x + m_board->GetLocalBounds().left;
    const float middle = (-kScreenCentre.x + boardLeft) / 2;
    m_goal->SetPositionXY(middle, m_origin.y + kCellSize);
    const float scale = kGoalCell / kCellSize;
    for (std::int32_t tile = 0; tile < kSize * kSize - 1; ++tile) {
        Piece piece = Anims::SlideButtons::TryCreate(PictureName(level->picturePrefix, tile));
        if (!piece) continue;
        piece->SetScaleXY(scale, scale);
        piece->SetPositionXY(static_cast<float>(tile / kSize - 1) * kGoalCell,
                             static_cast<float>(tile % kSize - 1) * kGoalCell);
        m_goal->AddChild(piece);
        m_goalTiles.push_back(piece);
    }
    AddChild(THolder<Core::CComponent>(m_goal));
    // The caption's plate ends just above the small tiles.
    m_goalCaption = Core::Make<CBackedLine>(*m_goal, Vector2{0, 0}, kGoalCaptionWidth, 1);
    m_goalCaption->SetText(Core::GetTextByKey(kGoalText));
    const float captionHeight = m_goalCaption->PlateBounds().Height();
    m_goalCaption->MoveTo({0, -1.5f * kGoalCell - kGoalCaptionGap - captionHeight / 2});
    m_goalPeek = Core::Make<Core::CContainer>();
    m_goalPeek->SetLayer(BaseLayer() + kGoalPeekLayer);
    for (std::int32_t tile = 0; tile < kSize * kSize - 1; ++tile) {
        Piece piece = Anims::SlideButtons::TryCreate(PictureName(level->picturePrefix, tile));
        if (!piece) continue;
        piece->SetPosition(CellPosition(tile / kSize, tile % kSize));
        m_goalPeek->AddChild(piece);
    }
    m_goalPeek->SetVisible(false);
    AddChild(THolder<Core::CComponent>(m_goalPeek));
}

// The whole picture over the board has its gap where the solved board has it: the board's own tile
// in that cell, which the picture leaves open, is hidden while the picture shows.
void CSlidePuzzleCore::ShowGoalPeek(bool shown)
{
    m_goalPeek->SetVisible(shown);
    for (std::size_t column = 0; column < m_pieces.size(); ++column)
        for (std::size_t row = 0; row < m_pieces[column].size(); ++row)
            if (const Piece& piece = m_pieces[column][row])
                piece->SetVisible(!shown || column != kGapCell || row != kGapCell);
}

// The small picture's area on the screen: its tiles and its caption.
bool CSlidePuzzleCore::OverGoalPicture(const Vector2& point) const
{
    if (!m_goal || !m_goal->IsVisible()) return false;
    const Core::Rect r = m_goal->GetBounds();
    return point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom;
}

void CSlidePuzzleCore::RemoveGoalPicture()
{
    if (m_goalPeek) m_goalPeek->Remove(false);
    m_goalPeek = nullptr;
    m_goalCaption = nullptr;
    m_goalTiles.clear();
    if (m_goal) m_goal->Remove(false);
    m_goal = nullptr;
}

void CSlidePuzzleCore::BuildBoard()
{
    SlidePuzzleLevelState& level = *CurrentLevel();
    SetBusy(false);
    m_pieces.assign(static_cast<std::size_t>(m_size), {});
    m_tileCodes.assign(static_cast<std::size_t>(m_size), {});
    for (std::size_t k = 0; k < level.cells.size(); ++k) {
        const std::int32_t v = level.cells[k];
        const auto column = static_cast<std::int32_t>(k) / m_size;
        const auto row = static_cast<std::int32_t>(k) % m_size;
        Piece piece = Anims::SlideButtons::TryCreate(PictureName(level.picturePrefix, v));
        if (piece) {
            piece->SetLayer(BaseLayer() + kSlideTileLayer);
            piece->SetPosition(CellPosition(column, row));
            AddChild(piece);
        }
        m_pieces[static_cast<std::size_t>(column)].push_back(piece);
        m_tileCodes[static_cast<std::size_t>(column)].push_back(TileCode(v, m_size));
    }
    if (level.mode < 0) Lock();
    m_holeColumn = level.holeColumn;
    m_holeRow = level.holeRow;
    Piece& hole = m_pieces[static_cast<std::size_t>(m_holeColumn)][static_cast<std::size_t>(m_holeRow)];
    if (hole) hole->SetAlpha(0);
    m_tileCodes[static_cast<std::size_t>(m_holeColumn)][static_cast<std::size_t>(m_holeRow)] = kHole;
}

void CSlidePuzzleCore::Lock()
{
    for (const Vector2& cell : m_missingCells) {
        Piece& piece = m_pieces[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
        if (piece) piece->SetAlpha(0);
    }
    // A negative charge stands still until the missing pieces arrive.
    SetSkipSeconds(-kSkipRechargeSeconds);
    if (SkipButton()) SkipButton()->SetEnabled(false);
    if (ResetButton()) ResetButton()->SetEnabled(false);
    if (ResetSpot()) ResetSpot()->SetAlpha(1);
    SetBusy(true);
}

void CSlidePuzzleCore::ApplyStartLayout()
{
    SlidePuzzleLevelState& level = *CurrentLevel();
    const auto& start = LevelIndex() == 0 ? kStartLevel0 : kStartOther;
    m_tileCodes.assign(static_cast<std::size_t>(kSize), {});
    for (std::int32_t k = 0; k < kSize * kSize; ++k)
        m_tileCodes[static_cast<std::size_t>(k / kSize)].push_back(TileCode(start[k], kSize));
    // Tile 8 stands in the hole's cell in both arrangements.
    m_tileCodes[kSize - 1][kSize - 1] = kHole;
    level.holeColumn = level.holeRow = kSize - 1;
    SaveState();
}

void CSlidePuzzleCore::RemovePieces()
{
    for (auto& column : m_pieces)
        for (Piece& piece : column)
            if (piece) piece->Remove(false);
    m_pieces.assign(static_cast<std::size_t>(m_size), {});
}

void CSlidePuzzleCore::Reset()
{
    m_queuedPresses.Clear();
    if (m_note || !CurrentLevel() || m_size != kSize) return;
    if (m_blocked) m_blocked->Clear();
    RemovePieces();
    ApplyStartLayout();
    BuildBoard();
}

// Only the left button raises presses; the key code carries the last keyboard key.
void CSlidePuzzleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    // Clicks made while a tile still slides are kept and played in turn once it has arrived, so
    // that quick clicks are not lost.
    if (m_sliding) {
        m_queuedPresses.Keep(point);
        return;
    }
    if (IsBusy() || !m_board || m_board->GetWorldAlpha() != 1.0f) return;
    if (m_note) {
        OnNoteClick(point);
        return;
    }
    for (std::int32_t c = static_cast<std::int32_t>(m_pieces.size()) - 1; c >= 0; --c) {
        const auto& column = m_pieces[static_cast<std::size_t>(c)];
        for (std::int32_t r = static_cast<std::int32_t>(column.size()) - 1; r >= 0; --r) {
            if (c == m_holeColumn && r == m_holeRow) continue;
            const Piece& piece = column[static_cast<std::size_t>(r)];
            if (!piece || !piece->HitTest(point)) continue;
            const std::int32_t dc = std::abs(c - m_holeColumn);
            const std::int32_t dr = std::abs(r - m_holeRow);
            if (dc + dr == 1) {
                Slide(c, r);
            } else {
                Core::PlaySoundByName(kBlockSound, false, 0.0f);
                if (m_blocked) m_blocked->SetText(Core::GetTextByKey(kTileRefusedText));
            }
            return;
        }
    }
}

// The first click on the note shows its words; the next click, anywhere, ends the puzzle.
void CSlidePuzzleCore::OnNoteClick(const Vector2& point)
{
    if (m_noteRead) {
        EndWithTheNote();
        return;
    }
    if (!m_note->HitTest(point)) return;
    m_noteRead = true;
    m_note->SetAlpha(0);
    if (Host()) {
        Host()->Remark("");
        Host()->ReleaseHeldItem();
    }
    m_handCursorShown = false;
    ShowNoteLine(kNoteWordsText);
}

void CSlidePuzzleCore::EndWithTheNote()
{
    SetBusy(true);
    RaiseFinish(1);
}

// White words on a dark plate: the open box beneath is pale.
void CSlidePuzzleCore::ShowNoteLine(const wchar_t* key)
{
    if (!m_noteLine)
        m_noteLine = Core::Make<CBackedLine>(*this, kNoteLinePlace, kNoteLineWidth,
                                             (m_board ? m_board->GetLayer() : BaseLayer()) + kNoteLineLayer);
    m_noteLine->SetText(Core::GetTextByKey(key));
}

void CSlidePuzzleCore::Slide(std::int32_t column, std::int32_t row)
{
    const auto c = static_cast<std::size_t>(column), r = static_cast<std::size_t>(row);
    const auto hc = static_cast<std::size_t>(m_holeColumn), hr = static_cast<std::size_t>(m_holeRow);
    m_tileCodes[hc][hr] = m_tileCodes[c][r];
    m_tileCodes[c][r] = kHole;
    Piece moving = m_pieces[c][r];
    Piece& hole = m_pieces[hc][hr];
    const Vector2 from = moving->GetPosition();
    const Vector2 to = hole ? hole->GetPosition() : CellPosition(m_holeColumn, m_holeRow);
    if (hole) hole->SetPosition(from);
    std::swap(m_pieces[c][r], m_pieces[hc][hr]);
    m_holeColumn = column;
    m_holeRow = row;
    if (m_blocked) m_blocked->Clear();
    SetBusy(true);
    m_sliding = true;
    Core::PlaySoundByName(kSlideSound, false, 0.0f);
    QueueAction(Core::CFlyAction::Create(moving, kSlideSeconds, Core::DoLineStrategy<Vector2>::Create(from, to),
                                         Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                         Core::MakeDoNothingStrategyFloat(), false));
    QueueAction(Core::CExecuteAction::Create(MakeDelegate(this, &CSlidePuzzleCore::CheckSolved)));
}

void CSlidePuzzleCore::PlayQueuedPress()
{
    // A kept click that slides nothing (a tile not beside the gap) lets the next one play.
    m_queuedPresses.PlayUntilMoving([this](const Vector2& point) { OnPress(point, Core::Input::Key{}); },
                                    [this] { return m_sliding; });
}

bool CSlidePuzzleCore::IsBoardSolved() const
{
    if (m_tileCodes.size() != static_cast<std::size_t>(m_size)) return false;
    if (m_tileCodes[static_cast<std::size_t>(m_size - 1)].size() != static_cast<std::size_t>(m_size) ||
        m_tileCodes[static_cast<std::size_t>(m_size - 1)][static_cast<std::size_t>(m_size - 1)] != kHole)
        return false;
    for (std::int32_t c = 0; c < m_size; ++c)
        for (std::int32_t r = 0; r < m_size; ++r) {
            const std::int32_t code = m_tileCodes[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            if (code != kHole && code != c * 1000 + r) return false;
        }
    return true;
}

void CSlidePuzzleCore::CheckSolved()
{
    m_sliding = false;
    SlidePuzzleLevelState* level = CurrentLevel();
    if (!level || !IsBoardSolved()) {
        SetBusy(false);
        PlayQueuedPress();
        return;
    }
    m_queuedPresses.Clear();
    if (LevelIndex() != 0) {
        level->solved = 1;
        Win();
        return;
    }
    HidePieces();
    ShowBox(kNoteLayerAfterWin);
    level->mode = 0;
    level->solved = 1;
    Win();
    // Continue would end the puzzle beside the note unread: the note's click is the end. Its bar,
    // left with no button, goes too.
    if (WinExitButton()) WinExitButton()->SetVisible(false);
    if (FramePanel())
        AddAction(Core::MakeFadeAction(FramePanel(), kWinExitFade,
                                       Core::DoLineStrategy<float>::Create(FramePanel()->GetAlpha(), 0.0f), false));
    // The line over the box says to click the note; a remark saying it again would stand at the
    // screen's foot over "Solved!".
    ShowNoteLine(kNoteLineText);
    SetBusy(false);
}

void CSlidePuzzleCore::HidePieces()
{
    for (auto& column : m_pieces)
        for (Piece& piece : column)
            if (piece) piece->SetAlpha(0);
}

void CSlidePuzzleCore::ShowBox(std::int32_t noteLayer)
{
    RemoveGoalPicture();
    m_blocked = nullptr;
    if (!m_board) return;
    m_openBox = Anims::CopenSlide::Create();
    m_note = Anims::Cslidernote::Create();
    for (auto* part : {&m_openBox, &m_note}) {
        if (!*part) continue;
        (*part)->SetPosition(m_board->GetPosition());
        AddChild(*part);
    }
    if (m_openBox) m_openBox->SetLayer(m_board->GetLayer() + kBoxLayer);
    if (m_note) m_note->SetLayer(m_board->GetLayer() + noteLayer);
}

void CSlidePuzzleCore::OnSkipButton(ControlHolder sender, const Vector2& point, Core::Input::Key key)
{
    SlidePuzzleLevelState* level = CurrentLevel();
    // Without a usable level the skip ends the puzzle, as everywhere.
    if (!level || !m_board) {
        TLevelCore::OnSkipButton(std::move(sender), point, key);
        return;
    }
    Leave();
    SetBusy(false);
    if (!level || level->mode <= 0) {
        // The level-0 box opened by the skip: a second press wins.
        if (level && m_openedBySkip && LevelIndex() == 0) Win();
        return;
    }
    if (LevelIndex() != 0) {
        SaveState();
        Win();
        return;
    }
    m_openedBySkip = true;
    HidePieces();
    ShowBox(kNoteLayerAfterSkip);
    ShowNoteLine(kNoteLineText);
    level->mode = 0;
    if (!WinExitButton()) return;
    AddAction(Core::CWaitAction::Create(kWinExitDelay))
        ->AddFollowUp(Core::MakeFadeAction(WinExitButton(), kWinExitFade,
                                           Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
}

bool CSlidePuzzleCore::OnStart(std::string event)
{
    const SlidePuzzleLevelState* level = CurrentLevel();
    if (event.empty() || !level || level->mode >= 0) return false;
    auto bring = CCoreCallAction::Create(THolder<CMiniGameCoreBase>(this), [](CMiniGameCoreBase& core) {
        static_cast<CSlidePuzzleCore&>(core).BringMissingPieces();
    });
    Core::CActionWorker& worker = Host() ? Host()->GetActions() : static_cast<Core::CActionWorker&>(*this);
    worker.AddAction(Core::CWaitAction::Create(kArrivalDelay))->AddFollowUp(bring);
    return true;
}

void CSlidePuzzleCore::BringMissingPieces()
{
    SlidePuzzleLevelState* level = CurrentLevel();
    if (!level || level->mode >= 0) return;
    Record(kSlidePuzzleKey).skipSeconds = kSkipRechargeSeconds;
    SetSkipSeconds(kSkipRechargeSeconds);
    if (SkipSpot()) SkipSpot()->SetAlpha(1);
    if (ResetButton()) ResetButton()->SetEnabled(true);
    if (ResetSpot()) ResetSpot()->SetAlpha(0);
    for (const Vector2& cell : m_missingCells) {
        const auto c = static_cast<std::int32_t>(cell.x), r = static_cast<std::int32_t>(cell.y);
        Piece& piece = m_pieces[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        if (!piece) continue;
        piece->SetAlpha(1);
        piece->SetLayer(BaseLayer() + kArrivingLayer);
        piece->SetPosition(kOutOfSight);
        AddAction(Core::CFlyAction::Create(
            piece, kArrivalSeconds, Core::DoLineStrategy<Vector2>::Create(kArrivalStart, CellPosition(c, r)),
            Core::DoLineStrategy<Vector2>::Create(Vector2{0.3f, 0.3f}, Vector2{1, 1}),
            Core::MakeDoNothingStrategyFloat(), Core::MakeDoNothingStrategyFloat(), false));
    }
    level->mode = std::abs(level->mode);
    AddAction(Core::CWaitAction::Create(kArrivalDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
}

void CSlidePuzzleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (m_goalPeek) ShowGoalPeek(!IsClosed() && OverGoalPicture(Core::Input::MousePosition()));
    const SlidePuzzleLevelState* level = CurrentLevel();
    if (IsClosed() || IsBusy() || !level || level->mode != 0 || !m_note) return;
    const bool over = m_note->GetWorldAlpha() > 0 && m_note->HitTest(Core::Input::MousePosition());
    if (over && !m_handCursorShown) {
        if (Host()) Host()->ShowCursor("hand");
        m_handCursorShown = true;
    } else if (!over && m_handCursorShown) {
        if (Host()) Host()->ReleaseHeldItem();
        m_handCursorShown = false;
    }
}

void CSlidePuzzleCore::SaveState()
{
    SlidePuzzleLevelState* level = CurrentLevel();
    if (!level || m_tileCodes.size() != static_cast<std::size_t>(kSize)) return;
    for (std::int32_t c = 0; c < kSize; ++c) {
        const auto& column = m_tileCodes[static_cast<std::size_t>(c)];
        if (column.size() != static_cast<std::size_t>(kSize)) return;
        for (std::int32_t r = 0; r < kSize; ++r) {
            const std::int32_t code = column[static_cast<std::size_t>(r)];
            const std::int32_t tile = code == kHole ? kHole : (code / 1000) * kSize + code % 1000;
            level->cells[static_cast<std::size_t>(c * kSize + r)] = tile;
            if (code == kHole) level->holeColumn = c, level->holeRow = r;
        }
    }
}

void CSlidePuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    RemovePieces();
    m_pieces.clear();
    for (auto* part : {&m_board, &m_openBox, &m_note})
        if (*part) (*part)->Remove(false), *part = nullptr;
    m_noteLine = nullptr;
    m_blocked = nullptr;
    RemoveGoalPicture();
}

} // namespace Minigames
