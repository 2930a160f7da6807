#include "game/minigames/MailSortingCore.h"
#include "anims/pieces/MailLettersMatchPieces.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "anims/registry/TextureTable.h"
#include "core2/FontCache.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/SplineFlight.h"
#include "game/minigames/ScreenPlaces.h"
#include <cmath>
#include <utility>

using namespace State;

namespace Minigames {

namespace {

// The chosen letter's own words, written again over it: the letter turns half see-through when
// chosen, and its picture's words fade with it. Dark on a pale plate, as the rack's letters read;
// the plate is light added to the letter under it, so the letter stays lit, not darkened.
constexpr char kWordsFont[] = "fonts/DialogText.bin";
constexpr std::uint32_t kWordsColour = 0xFF2A2030u;
constexpr std::uint32_t kPlateColour = 0xFFFFFFFFu;
constexpr float kPlatePad = 4.0f;
constexpr char kMissedLetterRemark[] = "mailsorting_missed";

} // namespace

using Core::Vector2;

namespace {

using Minigames::kBackgroundLayer;
using Minigames::kBackgroundAt;
constexpr std::int32_t kBend = 160;
constexpr std::int32_t kCells = CMailSortingCore::kGridSize * CMailSortingCore::kGridSize;

Vector2 Cell(std::int32_t column, std::int32_t row) { return {static_cast<float>(column), static_cast<float>(row)}; }

float Bend(float at) { return std::trunc(at) + static_cast<float>(GameRand() % kBend - kBend / 2); }

// Each value of 0 .. 24 (column * 5 + row) exactly once.
template <class Column, class Row>
bool IsPermutation(const std::vector<MailSortingItemState>& entries, Column column, Row row)
{
    std::vector<bool> seen(kCells, false);
    for (const MailSortingItemState& entry : entries) {
        const std::int32_t c = column(entry), r = row(entry);
        if (c < 0 || c >= CMailSortingCore::kGridSize || r < 0 || r >= CMailSortingCore::kGridSize) return false;
        const auto k = static_cast<std::size_t>(c * CMailSortingCore::kGridSize + r);
        if (seen[k]) return false;
        seen[k] = true;
    }
    return true;
}

} // namespace

// A board the puzzle cannot show (items missing, two items in one cell, two of one kind) fails
// here, so the level is taken from the new-game state instead. A first entry with a negative home
// column marks a level not arranged yet; its other entries are not read.
bool CMailSortingCore::IsValidLevel(const MailSortingLevelState& level) const
{
    if (level.items.size() != static_cast<std::size_t>(kCells)) return false;
    if (level.items.front().homeColumn < 0) return true;
    return IsPermutation(
               level.items, [](const auto& e) { return e.homeColumn; }, [](const auto& e) { return e.homeRow; }) &&
           IsPermutation(
               level.items, [](const auto& e) { return e.column; }, [](const auto& e) { return e.row; });
}

void CMailSortingCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_background) return;
    m_gridSize = kGridSize;
    m_background = Anims::CMailSortingBack::Create();
    if (m_background) {
        m_background->SetLayer(BaseLayer() + kBackgroundLayer);
        m_background->SetPosition(kBackgroundAt);
        AddChild(m_background);
    }
    m_gridOrigin = {-168, -232};
    m_chosen = Core::Make<CChosenFrame>(*this, BaseLayer() + kChosenLayer, true, false);
    MakeChosenWords();
    BuildBoard();
    if (IsSolved()) SetBusy(true);
}

void CMailSortingCore::BuildBoard()
{
    const MailSortingLevelState& level = *CurrentLevel();
    m_firstPick = m_secondPick = {-1, -1};
    MarkChosen(m_firstPick);
    RemoveItems();
    m_items.assign(static_cast<std::size_t>(m_gridSize), {});
    const auto add = [this](Item item) {
        if (item->picture) AddChild(item->picture);
        return item;
    };
    if (level.items.front().homeColumn < 0) {
        for (std::int32_t i = 0; i < m_gridSize; ++i)
            for (std::int32_t j = 0; j < m_gridSize; ++j)
                m_items[static_cast<std::size_t>(i)].push_back(add(Item(new CMailSortingPipe(Cell(i, j), Cell(i, j)))));
        Reset();
        return;
    }
    for (auto& column : m_items)
        column.resize(static_cast<std::size_t>(m_gridSize));
    for (const MailSortingItemState& entry : level.items) {
        Item item =
            add(Item(new CMailSortingPipe(Cell(entry.homeColumn, entry.homeRow), Cell(entry.column, entry.row))));
        item->PlaceItem(m_gridOrigin, BaseLayer() + kItemLayer);
        m_items[static_cast<std::size_t>(entry.column)][static_cast<std::size_t>(entry.row)] = std::move(item);
    }
}

CMailSortingCore::Item& CMailSortingCore::ItemAt(const Vector2& slot)
{
    return m_items[static_cast<std::size_t>(slot.x)][static_cast<std::size_t>(slot.y)];
}

// Exchanges cells, not slots: a selection names a slot and keeps naming the same item.
void CMailSortingCore::Reset()
{
    if (m_items.size() != static_cast<std::size_t>(m_gridSize)) return;
    const auto draw = [this] { return Cell(GameRand() % m_gridSize, GameRand() % m_gridSize); };
    for (std::int32_t n = 0; n < kShuffleSwaps; ++n) {
        const Vector2 a = draw();
        const Vector2 b = draw();
        std::swap(ItemAt(a)->cell, ItemAt(b)->cell);
    }
    PlaceAll();
    MarkChosen(m_firstPick);
}

void CMailSortingCore::PlaceAll()
{
    for (auto& column : m_items)
        for (Item& item : column)
            if (item) item->PlaceItem(m_gridOrigin, BaseLayer() + kItemLayer);
}

// Only the left button raises presses. One press handles one item: the first hit from the last
// slot backwards, so a press where two pictures overlap never selects and swaps at once.
void CMailSortingCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (IsBusy() || m_items.empty() || m_items[0].empty() || !m_items[0][0] || !m_items[0][0]->picture) return;
    if (m_items[0][0]->picture->GetWorldAlpha() < kLiveAlpha) return;
    Vector2 slot{-1, -1};
    if (!SlotUnder(point, slot)) {
        // A letter is taken only where it is drawn: a click in the rack beside a narrow letter takes
        // nothing, and is told, or it would pass unseen and the next click pair the wrong letters.
        if (InRack(point) && Host()) Host()->Remark(kMissedLetterRemark);
        return;
    }
    Item& item = ItemAt(slot);
    if (m_firstPick.x < 0) {
        m_firstPick = slot;
        item->SetHighlight(true);
    } else if (m_firstPick.x == slot.x && m_firstPick.y == slot.y) {
        item->SetHighlight(false);
        m_firstPick = {-1, -1};
    } else {
        m_secondPick = slot;
        ItemAt(m_firstPick)->SetHighlight(false);
        MarkChosen({-1, -1});
        Swap();
        return;
    }
    MarkChosen(m_firstPick);
}

// The highlight's tint darkens a letter: the outline and the light added over it are what show the
// letter chosen.
void CMailSortingCore::MarkChosen(const Vector2& slot)
{
    if (!m_chosen) return;
    const bool inside = slot.x >= 0 && slot.y >= 0 && static_cast<std::size_t>(slot.x) < m_items.size() &&
                        static_cast<std::size_t>(slot.y) < m_items[static_cast<std::size_t>(slot.x)].size();
    const Item* item = inside ? &ItemAt(slot) : nullptr;
    if (!item || !*item || !(*item)->picture) {
        m_chosen->Hide();
        if (m_chosenWords) m_chosenWords->SetVisible(false);
        return;
    }
    const Core::Rect local = (*item)->picture->GetLocalBounds();
    const Vector2 at = (*item)->picture->GetPosition();
    m_chosen->Show({at.x + local.left, at.x + local.right, at.y + local.top, at.y + local.bottom});
    ShowChosenWords(**item, {at.x + (local.left + local.right) / 2, at.y + (local.top + local.bottom) / 2});
}

void CMailSortingCore::MakeChosenWords()
{
    if (m_chosenWords) return;
    m_chosenWords = Core::CContainer::Create();
    m_chosenPlate = Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 5, 1, kPlateColour);
    m_chosenLabel = Core::CLabel::Create(Core::GetFont(kWordsFont), L"", 1, 6, kWordsColour, Core::CLabel::AlignCenter,
                                         Core::CLabel::AlignMiddle, 0.0f, true, false);
    if (!m_chosenWords || !m_chosenPlate || !m_chosenLabel) {
        m_chosenWords = nullptr;
        return;
    }
    m_chosenWords->AddChild(m_chosenPlate);
    m_chosenWords->AddChild(Core::THolder<Core::CComponent>(m_chosenLabel));
    m_chosenLabel->SetLayer(1);
    m_chosenWords->SetLayer(BaseLayer() + kChosenLayer);
    m_chosenWords->SetVisible(false);
    AddChild(m_chosenWords);
}

// "letter c r", as the rack's letters are named by the place they belong in.
void CMailSortingCore::ShowChosenWords(const CMailSortingPipe& item, const Vector2& middle)
{
    if (!m_chosenWords) return;
    const std::wstring place =
        std::to_wstring(static_cast<int>(item.homeCell.x)) + L" " + std::to_wstring(static_cast<int>(item.homeCell.y));
    m_chosenLabel->SetText(Core::FormatWithWString(Core::GetText(L"mailsorting_chosen_letter", L"TEXTS"), place));
    m_chosenLabel->SetPositionXY(0, 0);
    const Core::Rect words = m_chosenLabel->GetLocalBounds();
    m_chosenPlate->SetPositionXY((words.left + words.right) / 2, (words.top + words.bottom) / 2);
    m_chosenPlate->SetScaleXY(words.right - words.left + 2 * kPlatePad, words.bottom - words.top + 2 * kPlatePad);
    m_chosenWords->SetPosition(middle);
    m_chosenWords->SetVisible(true);
}

// The item whose drawn picture (a few pixels round it) the point lies in; of two, the one whose
// middle is nearer. A letter's picture is narrow with see-through margins: its shape alone would
// let a click by its edge take nothing.
bool CMailSortingCore::SlotUnder(const Vector2& point, Vector2& slot)
{
    float best = 0;
    bool found = false;
    // From the last, drawn over the others: of two alike it is the one seen.
    for (std::int32_t i = m_gridSize - 1; i >= 0; --i)
        for (std::int32_t j = m_gridSize - 1; j >= 0; --j) {
            const Vector2 cell = Cell(i, j);
            const Item& item = ItemAt(cell);
            if (!item || !item->picture) continue;
            const Core::Rect b = item->picture->GetBounds();
            if (point.x < b.left - kPickReach || point.x > b.right + kPickReach || point.y < b.top - kPickReach ||
                point.y > b.bottom + kPickReach)
                continue;
            const float d = std::hypot(point.x - (b.left + b.right) / 2, point.y - (b.top + b.bottom) / 2);
            if (found && d >= best) continue;
            found = true;
            best = d;
            slot = cell;
        }
    return found;
}

bool CMailSortingCore::InRack(const Vector2& point) const
{
    Core::Rect rack = Core::Rect::Empty();
    for (const auto& row : m_items)
        for (const Item& item : row) {
            if (!item || !item->picture) continue;
            const Core::Rect b = item->picture->GetBounds();
            rack.Include(b.left, b.top);
            rack.Include(b.right, b.bottom);
        }
    return point.x >= rack.left && point.x <= rack.right && point.y >= rack.top && point.y <= rack.bottom;
}

void CMailSortingCore::Swap()
{
    SetBusy(true);
    Core::PlaySoundByName(kSwapSound, false, 0.0f);
    const Item a = ItemAt(m_firstPick);
    const Item b = ItemAt(m_secondPick);
    std::swap(a->cell, b->cell);
    a->scalePath = MakeSpline({{1, 1}, {2, 2}, {1, 1}});
    b->scalePath = a->scalePath;
    const Vector2 from = a->picture->GetPosition();
    const Vector2 to = b->picture->GetPosition();
    a->picture->SetLayer(BaseLayer() + kFlyingLayer);
    b->picture->SetLayer(BaseLayer() + kFlyingLayer);
    const Vector2 mid = (from + to) * 0.5f;
    a->path = MakeSpline({from, {Bend(mid.x), Bend(mid.y)}, to});
    b->path = MakeSpline({to, {Bend(mid.x), Bend(mid.y)}, from});
    Fly(a);
    Fly(b);
}

void CMailSortingCore::Fly(const Item& item)
{
    AddAction(Core::CFlyAction::Create(item->picture, kSwapSeconds,
                                       CSharedSplineStrategy::Create(item->path, kSwapSeconds),
                                       CSharedSplineStrategy::Create(item->scalePath, kSwapSeconds),
                                       Core::MakeDoNothingStrategyFloat(), Core::MakeDoNothingStrategyFloat(), false))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMailSortingCore::OnSwapDone)));
}

// Runs after each of the two flights; the swap that brings the last item home wins once (the
// base makes one banner).
void CMailSortingCore::OnSwapDone()
{
    if (m_firstPick.x >= 0) {
        for (const Vector2& slot : {m_firstPick, m_secondPick}) {
            ItemAt(slot)->PlaceItem(m_gridOrigin, BaseLayer() + kItemLayer);
            ItemAt(slot)->picture->SetScaleXY(1, 1);
        }
        m_firstPick = m_secondPick = {-1, -1};
        SetBusy(false);
    }
    if (!AllHome() || !CurrentLevel()) return;
    CurrentLevel()->solved = 1;
    Win();
}

bool CMailSortingCore::AllHome() const
{
    for (const auto& column : m_items)
        for (const Item& item : column)
            if (!item || item->cell.x != item->homeCell.x || item->cell.y != item->homeCell.y) return false;
    return !m_items.empty();
}

// Writes the board only; the skip time is stored when the core closes.
void CMailSortingCore::SaveState()
{
    MailSortingLevelState* level = CurrentLevel();
    if (!level || m_items.size() != static_cast<std::size_t>(m_gridSize)) return;
    for (std::int32_t i = 0; i < m_gridSize; ++i)
        for (std::int32_t j = 0; j < m_gridSize; ++j) {
            const Item& item = m_items[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (!item) return;
            level->items[static_cast<std::size_t>(i * m_gridSize + j)] = {
                static_cast<std::int32_t>(item->homeCell.x), static_cast<std::int32_t>(item->homeCell.y),
                static_cast<std::int32_t>(item->cell.x), static_cast<std::int32_t>(item->cell.y)};
        }
}

void CMailSortingCore::RemoveItems() { m_items.clear(); }

void CMailSortingCore::OnClose()
{
    TLevelCore::OnClose();
    RemoveItems();
    m_chosen = nullptr;
    if (m_chosenWords) m_chosenWords->Remove(false);
    m_chosenWords = nullptr;
    m_chosenPlate = nullptr;
    m_chosenLabel = nullptr;
    if (m_background) m_background->Remove(false), m_background = nullptr;
}

} // namespace Minigames
