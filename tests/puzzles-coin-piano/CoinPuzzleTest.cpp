// The coin puzzle: picking and dropping pairs, the win test, the reset, the arc and the checklist.
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/registry/Folders.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <cmath>
#include <fstream>
#include <sstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// One level: the coins' faces and target bits ("0"/"1" per coin), lying from `first` on, at home.
CoinPuzzleLevelState Level(const std::string& kinds, const std::string& target, const std::vector<int>& slots)
{
    // The characters '0' and '1' become the numbers 0 and 1. Both target and slots need an entry
    // for each character of kinds, as they are indexed without a check.
    CoinPuzzleLevelState level;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        level.coins.push_back({.homeSlot = slots[i],
                               .targetBit = static_cast<std::uint8_t>(target[i] - '0'),
                               .slot = slots[i],
                               .kind = static_cast<std::uint8_t>(kinds[i] - '0')});
    return level;
}

// SlotRun(2, 6) gives 2 to 7, which centres six coins on an arc of ten slots. A count of zero
// gives an empty list.
std::vector<int> SlotRun(int first, int count)
{
    std::vector<int> slots;
    for (int i = 0; i < count; ++i)
        slots.push_back(first + i);
    return slots;
}

// The demo's level 0 and its moves (left slot of the pair picked, left slot of the pair dropped on).
CoinPuzzleLevelState Level0() { return Level("101010", "000111", SlotRun(2, 6)); }
// Traced from "..012345..": "01..2345..", "01342..5..", "..342015..", "153420....". Even coins
// show face 1 and odd ones face 0, so the last row reads 000111, the target.
const std::vector<std::pair<int, int>> kLevel0Moves = {{2, 0}, {5, 2}, {0, 5}, {6, 0}};

class CoinChecklist : public MinigameChecklist {
public:
    // The cast to a reference throws if the hosted puzzle is not the coin puzzle, so a wrong setup
    // fails at once.
    CCoinPuzzleCore& Coins() { return dynamic_cast<CCoinPuzzleCore&>(*Core()); }
    // Slot positions are relative to the puzzle's centre; adding kOrigin turns them into pointer
    // positions.
    Vector2 SlotAt(int k) { return kOrigin + Coins().SlotPositions()[static_cast<std::size_t>(k)]; }
    // The point halfway between two neighbouring slots. Slot k + 1 must exist, so k goes up to the
    // slot count minus 2.
    Vector2 PairAt(int k) { return (SlotAt(k) + SlotAt(k + 1)) * 0.5f; }

    // Carries the pair at slots (from, from + 1) onto (to, to + 1) and waits out the landing.
    void MoveSlots(int from, int to)
    {
        // Whether a drop succeeds depends on where the carried coins lie, not on the pointer
        // alone. That is why the pointer moves in eighths, ending exactly on the target, and the
        // coins get time to settle before the release.
        Move(PairAt(from));
        Press(PairAt(from));
        for (int i = 1; i <= 8; ++i)
            Move(PairAt(from) + (PairAt(to) - PairAt(from)) * (i / 8.0f));
        Wait(2.5f); // the pair turns towards the slots under the pointer
        Release(PairAt(to));
        Wait(0.3f);
    }

    // Counts drops on new slots and returns to the old ones alike; picking a pair up plays a
    // different sound.
    int Landings() { return PlayCount("minigames\\Coin_move"); }

    // One character per slot: the coin's index, or a dot when empty. This stays readable by
    // position because the levels here have at most eight coins, so an index is one digit. A
    // carried pair shows as two dots.
    std::string Slots()
    {
        std::string text;
        for (std::int32_t content : Coins().SlotContents())
            text += content == CCoinPuzzleCore::kEmpty ? "." : std::to_string(content);
        return text;
    }

    CCoinPuzzleCore& Enter(const CoinPuzzleLevelState& level, int index = 0)
    {
        // The level is repeated so that the index exists: index 1 gives two equal levels. Copying
        // it first also keeps it intact when the caller passes a reference into the game state
        // that is about to change.
        std::vector<CoinPuzzleLevelState> levels(static_cast<std::size_t>(index) + 1, level);
        Levels(&GameStateRecord::coinpuzzleLevels, levels);
        Record("coinpuzzle").level = index;
        // Levels and record must be in place by now, because the puzzle is set up from them when
        // it is hosted.
        Host("coinpuzzle");
        Wait(0.9f);
        // The entry remark leaves the frame to the host, which shows it once the remark closes.
        Core()->FrameAnim()->SetAlpha(1);
        return Coins();
    }
};

class CoinPuzzle : public CoinChecklist {};

TEST_F(CoinPuzzle, TheArcHasFourSlotsMoreThanCoins)
{
    const struct {
        int coins;
        // Neighbouring slots are 15 degrees apart and the arc is centred on 90: 7.5 + 11 * 15 =
        // 172.5 for twelve slots, 22.5 + 9 * 15 = 157.5 for ten.
        double first, last;
    } cases[] = {{8, 7.5, 172.5}, {6, 22.5, 157.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        const int slots = c.coins + 4;
        EXPECT_NEAR(CCoinPuzzleCore::SlotAngle(0, slots) * 180 / std::numbers::pi, c.first, 1e-4);
        EXPECT_NEAR(CCoinPuzzleCore::SlotAngle(slots - 1, slots) * 180 / std::numbers::pi, c.last, 1e-4);
        for (int k = 0; k < slots; ++k) {
            const float a = CCoinPuzzleCore::SlotAngle(k, slots);
            const Vector2 at = CCoinPuzzleCore::SlotPosition(k, slots);
            // The circle has its centre at (0, 125) and a radius of 300. The minus before the
            // cosine puts slot 0 on the left, and y grows downwards, so the top of the arc is at
            // 125 - 300 = -175.
            EXPECT_NEAR(at.x, -300 * std::cos(a), 1e-3);
            EXPECT_NEAR(at.y, 125 - 300 * std::sin(a), 1e-3);
        }
    }
    CCoinPuzzleCore& core = Enter(Level("10101010", "00001111", SlotRun(2, 8)));
    EXPECT_EQ(core.SlotCount(), 12);
    EXPECT_EQ(core.Markers().size(), 12u);
    EXPECT_EQ(Slots(), "..01234567..");
}

TEST_F(CoinPuzzle, APressPicksAPairStrictlyWithin30Pixels)
{
    for (const auto& [offset, picks] : {std::pair{30.0f, false}, std::pair{29.0f, true}}) {
        SCOPED_TRACE(offset);
        CCoinPuzzleCore& core = Enter(Level0());
        // Exact positions, so the distance is exact.
        core.Coins()[0]->SetPosition({-100, 0});
        core.Coins()[1]->SetPosition({-60, 0});
        // The play count runs on through both passes, so the difference is what gets checked.
        const int before = PlayCount("minigames\\coin_move_2");
        // The middle of the two coins is (-80, 0), so the press lies exactly 30 or 29 pixels away.
        // At 30 nothing is picked.
        Press(kOrigin + Vector2{-80, offset});
        EXPECT_EQ(core.IsCarrying(), picks);
        EXPECT_EQ(PlayCount("minigames\\coin_move_2") - before, picks ? 1 : 0);
        EXPECT_EQ(Slots(), picks ? "....2345.." : "..012345..");
        Unhost();
    }
}

TEST_F(CoinPuzzle, AReleaseDropsStrictlyWithin45PixelsOfAFreePair)
{
    // Picking the pair at 0, 1 leaves one free pair besides its own: slots 1, 2.
    const struct {
        float distance;
        bool drops;
    } cases[] = {{45, false}, {44, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        CCoinPuzzleCore& core = Enter(Level("101010", "000111", {0, 1, 3, 5, 7, 8}));
        const int landings = Landings();
        // Taken before slot 1 is moved, since PairAt reads the slot positions. The coins
        // themselves have not moved, so this is still the point that picks them.
        const Vector2 pair = PairAt(0);
        core.SetSlotPosition(1, {-200, 50});
        Press(pair);
        ASSERT_TRUE(core.IsCarrying());
        // Puts the first carried coin 45 or 44 pixels straight below slot 1. The pointer stays
        // where it was, so only the coin's distance decides the outcome.
        core.Picked()[0]->SetPosition({-200, 50 + c.distance});
        Release(pair);
        EXPECT_FALSE(core.IsCarrying());
        Wait(0.3f);
        EXPECT_EQ(Slots(), c.drops ? ".012.3.45." : "01.2.3.45.");
        EXPECT_EQ(core.Moves(), c.drops ? 1 : 0);
        EXPECT_EQ(core.Coins()[0]->slot, c.drops ? 1 : 0);
        // The landing sound plays once in either case, as a refused pair flies back and lands too.
        EXPECT_EQ(Landings() - landings, 1);
        Unhost();
    }
}

TEST_F(CoinPuzzle, OneSlotAsideIsAMoveTheOwnSlotsAreNot)
{
    CCoinPuzzleCore& core = Enter(Level0());
    MoveSlots(2, 2);
    EXPECT_EQ(Slots(), "..012345..");
    EXPECT_EQ(core.Moves(), 0);
    // Target slots 1 and 2 overlap the pair's own slot 2. That slot counts as free because picking
    // the pair up has emptied it.
    MoveSlots(2, 1);
    EXPECT_EQ(Slots(), ".01.2345..");
    EXPECT_EQ(core.Moves(), 1);
    EXPECT_EQ(core.Coins()[0]->slot, 1);
    Click(ExitButtonAt());
    // Read after the exit click, which shows that leaving an unsolved level keeps its moves and
    // slots in the profile.
    EXPECT_EQ(ProfileState().coinpuzzleLevels[0].moves, 1);
    EXPECT_EQ(ProfileState().coinpuzzleLevels[0].coins[1].slot, 2);
}

// Faces may be read from either end: coins 0, 2, 4, 1, 3, 5 show 111000, which is 000111 from the
// right. Free slots around the run do not matter, but one inside it spoils the pattern even when
// the order is right.
TEST_F(CoinPuzzle, TheRunMustSpellTheTargetWithoutGaps)
{
    const struct {
        const char* name;
        std::vector<std::int32_t> contents; // coin index per slot, -666 empty
        bool won;
    } cases[] = {
        // Coins 0, 2, 4 are face 1; 1, 3, 5 face 0; the target reads 000111.
        {"from the left", {-666, 1, 3, 5, 0, 2, 4, -666, -666, -666}, true},
        {"from the right", {-666, -666, 0, 2, 4, 1, 3, 5, -666, -666}, true},
        {"a gap inside", {1, 3, 5, -666, 0, 2, 4, -666, -666, -666}, false},
        {"the wrong order", {-666, -666, 0, 1, 2, 3, 4, 5, -666, -666}, false},
    };
    CCoinPuzzleCore& core = Enter(Level0());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the slots directly, so the pattern test is checked without moves, landings or a
        // win.
        core.SetSlotContents(c.contents);
        EXPECT_EQ(core.IsPatternComplete(), c.won);
    }
}

TEST_F(CoinPuzzle, TheMoveListSolvesTheLevel)
{
    CCoinPuzzleCore& core = Enter(Level0());
    for (const auto& [from, to] : kLevel0Moves) {
        // Checked before each move, so the win must come with the fourth and no sooner.
        EXPECT_FALSE(core.IsSolved());
        MoveSlots(from, to);
    }
    EXPECT_EQ(Slots(), "153420....");
    EXPECT_EQ(core.Moves(), 4);
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_EQ(Landings(), 4);
}

TEST_F(CoinPuzzle, ResetFliesEveryCoinHome)
{
    CCoinPuzzleCore& core = Enter(Level0());
    MoveSlots(2, 0);
    MoveSlots(5, 2);
    ASSERT_EQ(core.Moves(), 2);
    Click(ResetButtonAt());
    // The click waits out the button's delay; then at most 0.15 s of flight remains.
    for (int frame = 0; frame < 10; ++frame) {
        // The coins may still be in flight during these frames, yet the puzzle must not report
        // itself busy.
        EXPECT_FALSE(core.IsBusy());
        Wait(kFrame);
    }
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(core.Moves(), 0);
    EXPECT_EQ(Slots(), "..012345..");
    for (std::size_t i = 0; i < core.Coins().size(); ++i) {
        // Coin i starts in slot i + 2, because Level0 lays its coins from slot 2 on.
        const Vector2 home = core.SlotPositions()[i + 2];
        EXPECT_FLOAT_EQ(core.Coins()[i]->Position().x, home.x);
        EXPECT_FLOAT_EQ(core.Coins()[i]->Position().y, home.y);
    }
    // The profile is read without leaving the puzzle, so the reset must have reached it already.
    const CoinPuzzleLevelState& saved = ProfileState().coinpuzzleLevels[0];
    EXPECT_EQ(saved.moves, 0);
    for (std::size_t i = 0; i < saved.coins.size(); ++i)
        EXPECT_EQ(saved.coins[i].slot, static_cast<int>(i) + 2);
}

TEST_F(CoinPuzzle, AReleaseLostOutsideTheWindowDropsThePair)
{
    CCoinPuzzleCore& core = Enter(Level0());
    Press(PairAt(2));
    ASSERT_TRUE(core.IsCarrying());
    LostRelease();
    Wait(0.3f);
    EXPECT_FALSE(core.IsCarrying());
    EXPECT_EQ(Slots(), "..012345..");
    // The next press picks exactly one pair.
    Press(PairAt(4));
    // Slots 4 and 5 hold coins 2 and 3. More dots here would mean that the first pair was still
    // being carried.
    EXPECT_EQ(Slots(), "..01..45..");
    Release(PairAt(4));
    Wait(0.3f);
    EXPECT_EQ(Slots(), "..012345..");
}

// Each bad record breaks one rule: at least two coins, and slots that are distinct and on the arc.
// Two coins give six slots, numbered 0 to 5, so slot 6 is off it.
TEST_F(CoinPuzzle, AnUnusableRecordGivesWayToTheNewGamesLevel)
{
    const struct {
        const char* name;
        CoinPuzzleLevelState level;
    } cases[] = {
        {"one coin", Level("1", "1", {0})},
        {"a slot off the arc", Level("10", "01", {0, 6})},
        {"a slot twice", Level("10", "01", {3, 3})},
        {"a negative slot", Level("10", "01", {-1, 2})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewGameState().coinpuzzleLevels = {Level0()};
        ProfileState().coinpuzzleLevels = {c.level};
        Record("coinpuzzle").level = 0;
        Host("coinpuzzle");
        EXPECT_FALSE(Core()->IsBusy());
        EXPECT_EQ(Coins().Coins().size(), 6u);
        // The replacement is written to the profile as well, so the bad record does not come back.
        EXPECT_EQ(ProfileState().coinpuzzleLevels[0].coins.size(), 6u);
        // With both sources unusable there is no level to fall back on, and the puzzle stays busy.
        NewGameState().coinpuzzleLevels = {c.level};
        ProfileState().coinpuzzleLevels = {c.level};
        Host("coinpuzzle");
        EXPECT_TRUE(Core()->IsBusy());
        Unhost();
    }
}

TEST_F(CoinPuzzle, TheEntryRemarkNamesTheLevel)
{
    for (const auto& [index, remark] : {std::pair{0, "coinpuzzle_entry_0"}, std::pair{1, "coinpuzzle_entry_1"}}) {
        Enter(Level0(), index);
        const auto* posted = Recorder().Last(ISpy::PlayerRemark);
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->data.Text, remark);
        Unhost();
    }
}

// The demo game's levels, solved by the move list written beside them.
TEST_F(CoinPuzzle, TheDemoLevelIsSolvedByItsMoveList)
{
    ASSERT_TRUE(UseDemoContent());
    const auto& levels = NewGameState().coinpuzzleLevels;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].coins.size(), 6u);
    EXPECT_EQ(levels[1].coins.size(), 8u);
    std::ifstream file(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/coinpuzzle-level0-moves.txt");
    std::vector<std::pair<int, int>> moves;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        int from = 0, to = 0;
        // Skips blank lines, "#" comments and lines that do not begin with two numbers.
        if (line.empty() || line[0] == '#' || !(words >> from >> to)) continue;
        moves.emplace_back(from, to);
    }
    // A file that cannot be opened gives an empty list, which would make the loop below pass
    // without a move; this check stops that.
    ASSERT_EQ(moves.size(), 4u);
    CCoinPuzzleCore& core = Enter(levels[0]);
    for (const auto& [from, to] : moves) {
        EXPECT_FALSE(core.IsSolved());
        MoveSlots(from, to);
    }
    EXPECT_TRUE(core.IsSolved());
    Wait(0.9f);
    Click(WinExitButtonAt());
    Click(WinExitButtonAt());
    // Two clicks on the button must still report a single finish.
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

// The shared checklist passes its base type. The unchecked cast holds because CoinChecklistRow,
// the fixture that runs this row, derives from CoinChecklist.
void SolveLevel0(MinigameChecklist& test)
{
    auto& coin = static_cast<CoinChecklist&>(test);
    for (const auto& [from, to] : kLevel0Moves)
        coin.MoveSlots(from, to);
}

std::string CoinArrangement(MinigameChecklist& test) { return static_cast<CoinChecklist&>(test).Slots(); }

void CoinLevels(MinigameChecklist& test) { test.Levels(&GameStateRecord::coinpuzzleLevels, {Level0()}); }

// Any fixture given this row must derive from CoinChecklist, as the row's functions cast to it.
class CoinChecklistRow : public CoinChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(CoinChecklistRow, Passes) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Coin, CoinChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "coinpuzzle",
                                                        .solve = SolveLevel0,
                                                        .arrangement = CoinArrangement,
                                                        .entryRemark = "coinpuzzle_entry_0",
                                                        .levels = CoinLevels}));

} // namespace
