#include "game/minigames/TubePuzzleCore.h"
#include "state/GameData.h"
#include "core2/Rect.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/WaitAction.h"
#include "game/minigames/CoreCallAction.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/PartAlpha.h"
#include <algorithm>
#include <utility>
#include <vector>

using namespace State;

namespace Minigames {

namespace {

constexpr char kTubeTurnSound[] = "minigames\\piano_tik";
// Deals a Reset may draw before it gives up on chance and swaps two tubes of the shown board.
constexpr int kRedeals = 32;

using Minigames::SetPartAlpha;

// The rows of the screen where `side` draws its tube: a side picture may draw its tube raised or
// lowered within its box, and its clear rest is not the tube. The box when the pixels cannot be read.
std::pair<float, float> TubeDrawnRows(Core::CComponent& side)
{
    const Core::Rect box = side.GetBounds();
    const std::pair<float, float> whole{box.top, box.bottom};
    auto* sprite = dynamic_cast<Core::CSprite*>(&side);
    if (!sprite || !sprite->GetResource() || !sprite->GetResource()->GetSheet()) return whole;
    Core::CTextureResource& resource = *sprite->GetResource();
    Core::CSheet& sheet = *resource.GetSheet();
    const std::uint32_t* pixels = sheet.LockPixels();
    const int width = sheet.GetWidth(), height = sheet.GetHeight();
    if (!pixels || width <= 0 || height <= 0) {
        if (pixels) sheet.UnlockPixels();
        return whole;
    }
    const Core::Rect source = resource.GetSourceRect();
    const int left = std::clamp(static_cast<int>(std::min(source.left, source.right)), 0, width);
    const int right = std::clamp(static_cast<int>(std::max(source.left, source.right)), 0, width);
    const int top = std::clamp(static_cast<int>(std::min(source.top, source.bottom)), 0, height);
    const int bottom = std::clamp(static_cast<int>(std::max(source.top, source.bottom)), 0, height);
    const auto drawn = [&](int row) {
        for (int x = left; x < right; ++x)
            if (static_cast<std::int32_t>(pixels[static_cast<std::size_t>(row) * width + x] >> 24) >=
                resource.GetAlphaThreshold())
                return true;
        return false;
    };
    int first = top, last = bottom - 1;
    while (first <= last && !drawn(first))
        ++first;
    while (last >= first && !drawn(last))
        --last;
    sheet.UnlockPixels();
    if (first > last || bottom <= top) return whole;
    const float scale = (box.bottom - box.top) / static_cast<float>(bottom - top);
    return {box.top + static_cast<float>(first - top) * scale, box.top + static_cast<float>(last + 1 - top) * scale};
}

} // namespace

std::string CTubePuzzleCore::CellName(std::int32_t row, std::int32_t column, const char* suffix)
{
    std::string name = "L";
    name += std::to_string(row);
    name += '_';
    name += std::to_string(column);
    name += suffix;
    return name;
}

bool CTubePuzzleCore::IsValidLevel(const TubePuzzleLevelState& level) const
{
    if (level.columnRows.size() != static_cast<std::size_t>(kColumns)) return false;
    // A first row below 0 marks a level not set up yet: the entry shuffles it.
    if (level.columnRows[0] < 0) return true;
    return std::all_of(level.columnRows.begin(), level.columnRows.end(),
                       [](std::int32_t row) { return row >= 0 && row < kColumns; });
}

void CTubePuzzleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is bound once.
    if (!FrameAnim() || !CurrentLevel() || m_tubeBoard) return;
    m_tubeBoard = Core::DynamicCast<CTubePuzzleA>(FindNamedChild("TubePuzzleAnim"));
    if (!m_tubeBoard) {
        SetBusy(true);
        return;
    }
    m_columnRows.assign(kColumns, -1);
    const TubePuzzleLevelState& level = *CurrentLevel();
    if (level.columnRows[0] < 0) {
        Core::PlaySoundByName(kTubeTurnSound, false, 0.0f);
        Shuffle();
        RefreshBoard();
    } else {
        m_columnRows = level.columnRows;
        RefreshBoard();
    }
    SetBusy(IsSolved());
}

void CTubePuzzleCore::RefreshBoard()
{
    if (!m_tubeBoard) return;
    for (auto* map : {&m_tubeBoard->GetUpperSides(), &m_tubeBoard->GetSides(), &m_tubeBoard->GetLowerSides()})
        for (auto& [name, part] : *map)
            if (part) part->SetAlpha(0);
    for (std::int32_t c = 0; c < kColumns; ++c)
        ShowColumn(c, 1);
}

void CTubePuzzleCore::ShowColumn(std::int32_t column, float alpha)
{
    const std::int32_t row = m_columnRows[static_cast<std::size_t>(column)];
    SetPartAlpha(m_tubeBoard->GetSides(), CellName(row, column, ""), alpha);
    SetPartAlpha(m_tubeBoard->GetUpperSides(), CellName(row, column, "u"), alpha);
    SetPartAlpha(m_tubeBoard->GetLowerSides(), CellName(row, column, "d"), alpha);
}

void CTubePuzzleCore::Reset()
{
    if (!m_tubeBoard) return;
    Core::PlaySoundByName(kTubeTurnSound, false, 0.0f);
    // A fresh random board, never the one shown: the entry line and the README say that Reset
    // shuffles, and a board dealt again as it stood would look as if Reset did nothing.
    const std::vector<std::int32_t> shown = m_columnRows;
    Shuffle();
    for (int again = 0; again < kRedeals && m_columnRows == shown; ++again)
        Shuffle();
    if (m_columnRows == shown) std::swap(m_columnRows[0], m_columnRows[1]);
    RefreshBoard();
}

void CTubePuzzleCore::Shuffle()
{
    m_columnRows.assign(kColumns, -1);
    // Every row gets exactly one tube, so a fresh arrangement is never solved.
    for (std::int32_t row = 0; row < kColumns; ++row) {
        std::int32_t column = GameRand() % kColumns;
        while (m_columnRows[static_cast<std::size_t>(column)] != -1)
            column = GameRand() % kColumns;
        m_columnRows[static_cast<std::size_t>(column)] = row;
    }
}

bool CTubePuzzleCore::HitsShown(CTubePuzzleA::SideMap& map, std::int32_t column, const char* suffix,
                                const Core::Vector2& point)
{
    auto it = map.find(CellName(m_columnRows[static_cast<std::size_t>(column)], column, suffix));
    return it != map.end() && it->second && it->second->HitTest(point);
}

// Only the left button raises presses; the key code carries the last keyboard key.
void CTubePuzzleCore::OnPress(const Core::Vector2& point, Core::Input::Key)
{
    if (IsBusy() || !m_tubeBoard || m_tubeBoard->GetWorldAlpha() <= kLiveAlpha) return;
    for (std::int32_t c = 0; c < kColumns; ++c) {
        if (HitsShown(m_tubeBoard->GetUpperSides(), c, "u", point)) {
            MoveColumn(c, -1);
            return;
        }
        if (HitsShown(m_tubeBoard->GetLowerSides(), c, "d", point)) {
            MoveColumn(c, +1);
            return;
        }
    }
    // The tube's own ends take the press too, as players read "a tube's top or bottom": the upper
    // third of the tube as drawn turns it as its upper strip does, the lower third as its lower strip;
    // its middle, which says neither way, does nothing. A tube drawn raised or lowered leaves a clear
    // part of its box between its end and that end's strip, which counts as that end. The pixels
    // decide where the tube is drawn; the press needs only the box (the data gives no hit pixels).
    for (std::int32_t c = 0; c < kColumns; ++c) {
        auto it = m_tubeBoard->GetSides().find(CellName(m_columnRows[static_cast<std::size_t>(c)], c, ""));
        if (it == m_tubeBoard->GetSides().end() || !it->second) continue;
        const Core::Rect box = it->second->GetBounds();
        if (point.x < box.left || point.x >= box.right || point.y < box.top || point.y >= box.bottom) continue;
        const auto [top, bottom] = TubeDrawnRows(*it->second);
        const float third = (bottom - top) / 3;
        if (point.y < top + third)
            MoveColumn(c, -1);
        else if (point.y >= bottom - third)
            MoveColumn(c, +1);
        return;
    }
}

void CTubePuzzleCore::MoveColumn(std::int32_t column, std::int32_t delta)
{
    SetBusy(true);
    Core::PlaySoundByName(kTubeTurnSound, false, 0.0f);
    ShowColumn(column, 0);
    std::int32_t& row = m_columnRows[static_cast<std::size_t>(column)];
    row = (row + delta + kColumns) % kColumns;
    ShowColumn(column, 1);
    m_checkDue = true;
    auto check = CCoreCallAction::Create(Core::THolder<CMiniGameCoreBase>(this), [](CMiniGameCoreBase& core) {
        static_cast<CTubePuzzleCore&>(core).CheckSolved();
    });
    Core::CActionWorker& worker = Host() ? Host()->GetActions() : static_cast<Core::CActionWorker&>(*this);
    worker.AddAction(Core::CWaitAction::Create(kMoveSeconds))->AddFollowUp(check);
}

void CTubePuzzleCore::CheckSolved()
{
    if (!std::exchange(m_checkDue, false)) return;
    SetBusy(false);
    if (!std::all_of(m_columnRows.begin(), m_columnRows.end(),
                     [&](std::int32_t row) { return row == m_columnRows[0]; }))
        return;
    if (CurrentLevel()) CurrentLevel()->solved = 1;
    Win();
}

void CTubePuzzleCore::SaveState()
{
    TubePuzzleLevelState* level = CurrentLevel();
    if (level && m_columnRows.size() == static_cast<std::size_t>(kColumns)) level->columnRows = m_columnRows;
}

void CTubePuzzleCore::SettleMoves()
{
    CheckSolved();
    TLevelCore::SettleMoves();
}

void CTubePuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    m_tubeBoard = nullptr;
}

} // namespace Minigames
