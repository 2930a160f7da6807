// The mail sorting: selecting, deselecting and swapping, the swap's flight, the shuffle on the first
// visit and the kept arrangement, reset with a selection, one item per press, and the record check.
#include "core2/Sprite.h"
#include "game/minigames/MailSortingCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

const char kSwapSound[] = "minigames\\slide_move";

// Every item at home but for the given pairs of cells, exchanged.
MailSortingLevelState Arranged(std::vector<std::pair<Vector2, Vector2>> exchanged = {{{0, 0}, {1, 0}}})
{
    // Every record starts with the same cell as its home and its place. The records are laid
    // column by column, so cell (i, j) is at index i * 5 + j, and (1, 0) is number 5.
    MailSortingLevelState level;
    for (std::int32_t i = 0; i < 5; ++i)
        for (std::int32_t j = 0; j < 5; ++j)
            level.items.push_back({i, j, i, j});
    for (auto [a, b] : exchanged) {
        auto& first = level.items[static_cast<std::size_t>(a.x * 5 + a.y)];
        auto& second = level.items[static_cast<std::size_t>(b.x * 5 + b.y)];
        // The place is exchanged and the home stays. With the default pair, records 0 and 5 lie in
        // each other's cells and one swap solves the board.
        std::swap(first.column, second.column);
        std::swap(first.row, second.row);
    }
    return level;
}

class MailSortingTest : public MinigameChecklist {
public:
    CMailSortingCore& Mail() { return dynamic_cast<CMailSortingCore&>(*Core()); }
    MailSortingLevelState& Saved() { return ProfileState().mailsortingLevels.at(0); }

    CMailSortingCore& Enter(const MailSortingLevelState& level, std::vector<MailSortingLevelState> fresh = {})
    {
        // The hosted board is saved when it is left, so it must be gone before the levels are
        // replaced, or it would overwrite the new record.
        Unhost();
        Levels(&GameStateRecord::mailsortingLevels, {level});
        // These levels stand in for a profile record that cannot be shown, and a test gives them
        // when it wants to see that replacement.
        if (!fresh.empty()) NewGameState().mailsortingLevels = std::move(fresh);
        Record("mailsorting").level = 0;
        Host("mailsorting");
        Wait(0.9f);
        return Mail();
    }
    // The screen point of the middle of the picture of the item in slot (i, j).
    Vector2 SlotAt(std::int32_t i, std::int32_t j)
    {
        // The first index is the column and the second the row. The picture's own position is not
        // its middle, so the first child's position is added.
        const auto& picture = Mail().Items()[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]->picture;
        return kOrigin + picture->GetPosition() + picture->GetChildren().front()->GetPosition();
    }
    std::uint32_t Tint(std::int32_t i, std::int32_t j)
    {
        // Selection is shown by the colour of the picture's first child, which has to be a sprite.
        const auto& picture = Mail().Items()[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]->picture;
        return Core::DynamicCast<Core::CSprite>(picture->GetChildren().front())->GetColor();
    }
    // Per home cell (column * 5 + row), the cell its item lies in.
    static std::string Cells(CMailSortingCore& core)
    {
        // A home cell that no item claims would keep its -1. On a full board each entry is a cell
        // from 0 to 24, and the solved board reads 0,1,2 and so on.
        std::vector<int> cells(25, -1);
        for (const auto& column : core.Items())
            for (const auto& item : column)
                cells[static_cast<std::size_t>(item->homeCell.x * 5 + item->homeCell.y)] =
                    static_cast<int>(item->cell.x * 5 + item->cell.y);
        std::string text;
        for (int cell : cells)
            text += std::to_string(cell) + ",";
        return text;
    }
};

TEST_F(MailSortingTest, TheSelectedItemClickedAgainOnlyDeselects)
{
    CMailSortingCore& core = Enter(Arranged());
    Click(SlotAt(2, 2));
    EXPECT_EQ(core.FirstPick().x, 2);
    // The selected item is darkened. White below is the normal tint, and a negative column in
    // FirstPick means that nothing is selected.
    EXPECT_EQ(Tint(2, 2), 0x88888888u);
    Click(SlotAt(2, 2));
    EXPECT_LT(core.FirstPick().x, 0);
    EXPECT_EQ(Tint(2, 2), 0xFFFFFFFFu);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(PlayCount(kSwapSound), 0);
}

TEST_F(MailSortingTest, ASwapFliesForAFractionOfASecondAndEndsAtNormalSizeAndLayer)
{
    CMailSortingCore& core = Enter(Arranged({{{1, 1}, {3, 2}}}));
    // Both places are noted before the swap, because the landing is compared with them exactly.
    const Vector2 a = core.Items()[1][1]->picture->GetPosition();
    const Vector2 b = core.Items()[3][2]->picture->GetPosition();
    Click(SlotAt(1, 1));
    Move(SlotAt(3, 2));
    Press(SlotAt(3, 2));
    Release(SlotAt(3, 2));
    // The swap flies for longer than 0.4 s and has landed by 0.45 s, so the checks up to the next
    // wait see the last part of the flight.
    Wait(0.4f);
    EXPECT_TRUE(core.IsBusy());
    EXPECT_FALSE(core.IsSolved());
    EXPECT_EQ(PlayCount(kSwapSound), 1);
    // In flight the item is enlarged and lies two layers higher than at rest, which carries it
    // over the items it passes.
    EXPECT_GT(core.Items()[1][1]->picture->GetScale().x, 1.0f);
    EXPECT_EQ(core.Items()[1][1]->picture->GetLayer(), core.BaseLayer() + 5);
    Wait(0.05f);
    EXPECT_LT(core.FirstPick().x, 0);
    // The entry at [1][1] must now stand where the one at [3][2] stood, and the other way round.
    // After a swap the array index therefore does not tell where a picture stands.
    for (auto [slot, to] : {std::pair{core.Items()[1][1], b}, std::pair{core.Items()[3][2], a}}) {
        EXPECT_EQ(slot->picture->GetPosition().x, to.x);
        EXPECT_EQ(slot->picture->GetPosition().y, to.y);
        EXPECT_EQ(slot->picture->GetScale().x, 1.0f);
        EXPECT_EQ(slot->picture->GetLayer(), core.BaseLayer() + 3);
        EXPECT_EQ(Core::DynamicCast<Core::CSprite>(slot->picture->GetChildren().front())->GetColor(), 0xFFFFFFFFu);
    }
    // The two exchanged items were the only ones away from home, so this single swap completes the
    // board and wins.
    EXPECT_TRUE(core.AllHome());
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
}

TEST_F(MailSortingTest, AWrongSwapKeepsPlaying)
{
    // Two pairs are exchanged. The first swap puts one pair right, but (2, 2) and (3, 3) are still
    // wrong, so the win must wait for the second.
    CMailSortingCore& core = Enter(Arranged({{{0, 0}, {1, 0}}, {{2, 2}, {3, 3}}}));
    Click(SlotAt(0, 0));
    Click(SlotAt(1, 0));
    Wait(0.5f);
    EXPECT_FALSE(core.IsSolved());
    EXPECT_FALSE(core.HasWinBanner());
    Click(SlotAt(2, 2));
    Click(SlotAt(3, 3));
    Wait(0.5f);
    EXPECT_TRUE(core.IsSolved());
}

TEST_F(MailSortingTest, TheFirstVisitShufflesAndTheNextRestoresTheSameBoard)
{
    MailSortingLevelState fresh;
    // A home column of -1 marks a record that has not been laid out yet, which makes the core
    // shuffle the items itself.
    fresh.items.assign(25, {.homeColumn = -1});
    CMailSortingCore& core = Enter(fresh);
    const std::string shuffled = Cells(core);
    EXPECT_FALSE(core.AllHome());
    Unhost();
    // Leaving has written the shuffled board, homes included, over the marks. Without that the
    // next entry would shuffle again and the comparison below would fail.
    EXPECT_GE(Saved().items.front().homeColumn, 0);
    Host("mailsorting");
    EXPECT_EQ(Cells(Mail()), shuffled);
}

TEST_F(MailSortingTest, ResetKeepsTheSelectionAndItsTint)
{
    CMailSortingCore& core = Enter(Arranged());
    Click(SlotAt(4, 4));
    const std::string before = Cells(core);
    core.Reset();
    // Reset shuffles on the spot, with no flight, so the board is free again at once. The pick is
    // kept as a cell, and the tint has to be there still.
    EXPECT_NE(Cells(core), before);
    EXPECT_EQ(core.FirstPick().x, 4);
    EXPECT_EQ(core.FirstPick().y, 4);
    EXPECT_EQ(Tint(4, 4), 0x88888888u);
    EXPECT_FALSE(core.IsBusy());
}

// Two pictures laid over each other: the press handles the later slot alone, it does not select
// that item and swap it with the other at once.
TEST_F(MailSortingTest, OnePressHandlesOneItemWhereItemsOverlap)
{
    CMailSortingCore& core = Enter(Arranged());
    // The picture and its first child are both moved, because the middle of an item is the sum of
    // their positions and the two middles must coincide.
    core.Items()[3][4]->picture->SetPosition(core.Items()[4][4]->picture->GetPosition());
    core.Items()[3][4]->picture->GetChildren().front()->SetPosition(
        core.Items()[4][4]->picture->GetChildren().front()->GetPosition());
    Click(SlotAt(4, 4));
    // Had the press reached both items, one would have been selected and then swapped with the
    // other, leaving the board busy and the swap sound played.
    EXPECT_EQ(core.FirstPick().x, 4);
    EXPECT_EQ(core.FirstPick().y, 4);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(PlayCount(kSwapSound), 0);
}

TEST_F(MailSortingTest, PressesWhileBusyOrFadingAreIgnored)
{
    CMailSortingCore& core = Enter(Arranged());
    core.SetBusy(true);
    Click(SlotAt(1, 1));
    EXPECT_LT(core.FirstPick().x, 0);
    core.SetBusy(false);
    // One picture that is not fully opaque blocks the board: the fading one is in slot (0, 0), yet
    // the press on (1, 1) is ignored.
    core.Items()[0][0]->picture->SetAlpha(0.9f);
    Click(SlotAt(1, 1));
    EXPECT_LT(core.FirstPick().x, 0);
}

TEST_F(MailSortingTest, ABoardThatCannotBeShownIsTakenFromTheNewGame)
{
    auto twice = Arranged();
    twice.items[1].column = 0, twice.items[1].row = 0; // two items in cell (0, 0)
    auto twoOfAKind = Arranged();
    // Two items now share the home cell (0, 0) and none belongs to (0, 3), so this board could not
    // be solved.
    twoOfAKind.items[3].homeColumn = 0, twoOfAKind.items[3].homeRow = 0;
    auto outside = Arranged();
    // Columns run from 0 to 4, so 5 is the first value beyond the board.
    outside.items[24].column = 5;
    auto short24 = Arranged();
    short24.items.pop_back();
    // The new game exchanges another pair than the bad boards do, so the item found in slot (2, 2)
    // tells which record was used.
    const auto fresh = Arranged({{{2, 2}, {2, 3}}});
    for (const auto& bad : {twice, twoOfAKind, outside, short24}) {
        CMailSortingCore& core = Enter(bad, {fresh});
        EXPECT_FALSE(core.IsBusy());
        EXPECT_EQ(core.Items()[2][2]->homeCell.y, 3);
        EXPECT_EQ(core.Items()[0][0]->homeCell.y, 0);
    }
    // With 24 items in the new game as well, no usable board is left. The core stays busy and
    // empty, so presses have nothing to act on.
    Enter(short24, {short24});
    EXPECT_TRUE(Mail().IsBusy());
    EXPECT_TRUE(Mail().Items().empty());
}

class MailChecklistRow : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(MailChecklistRow, Passes) { RunChecklist(GetParam()); }

// Items (0, 0) and (1, 0) lie in each other's cells.
INSTANTIATE_TEST_SUITE_P(
    Mail, MailChecklistRow,
    ::testing::Values(ChecklistRow{
        .key = "mailsorting",
        .solve =
            [](MinigameChecklist& test) {
                auto& core = dynamic_cast<CMailSortingCore&>(*test.Core());
                // The first round selects the item in column 0 and the second swaps it with its
                // neighbour in column 1. The wait then outlasts the flight.
                for (std::size_t i : {0u, 1u}) {
                    const auto& picture = core.Items()[i][0]->picture;
                    test.Click(kOrigin + picture->GetPosition() + picture->GetChildren().front()->GetPosition());
                }
                test.Wait(0.5f);
            },
        .arrangement =
            [](MinigameChecklist& test) {
                // Uses the fixture's static function, because this test class is not derived from
                // that fixture.
                return MailSortingTest::Cells(dynamic_cast<CMailSortingCore&>(*test.Core()));
            },
        .levels = [](MinigameChecklist& test) { test.Levels(&GameStateRecord::mailsortingLevels, {Arranged()}); }}),
    [](const auto&) { return std::string("mailsorting"); });

} // namespace
