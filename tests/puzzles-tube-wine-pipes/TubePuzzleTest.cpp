// The tube lock: its board, turning the tubes, the win test, the shuffle and the checklist.
#include "families/minigames/PuzzleBoards.h"
#include "families/minigames/PuzzleLayouts.h"
#include "anims/registry/Folders.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Builds a level record with one entry per column, each naming the side (0 to 4) that its tube
// shows; a first entry of -1 makes a level the puzzle shuffles on entry.
TubePuzzleLevelState TubeLevel(std::vector<std::int32_t> rows, std::int32_t solved = 0)
{
    return TubePuzzleLevelState{.solved = solved, .columnRows = std::move(rows)};
}

// The board lies 254 pixels left of the layout's origin; the strips 178 above and below it.
constexpr float kStripX[] = {29, 136, 254, 370, 477};
// Any part other than 'u' gives the lower strip. Column 2 'u' lands at -254 + 254 = 0 across and
// -178 down from kOrigin, so the middle strip lies straight above the origin.
Vector2 StripAt(int column, char part)
{
    return kOrigin + Vector2{-254 + kStripX[column], part == 'u' ? -178.0f : 178.0f};
}

// The tube puzzle's steps on top of the shared checklist fixture: entering a level, turning a tube
// and reading the arrangement. Both the plain tests and the checklist row derive from it.
class TubeChecklist : public MinigameChecklist {
public:
    // The cast to a reference throws std::bad_cast when the hosted core is another puzzle, so a
    // wrong host fails the test at once.
    CTubePuzzleCore& Tube() { return dynamic_cast<CTubePuzzleCore&>(*Core()); }

    // One digit per column, so {0, 4, 2, 1, 3} reads "04213". A row of -1 would add a minus sign,
    // which the shuffle test looks for.
    std::string Rows()
    {
        std::string text;
        for (std::int32_t row : Tube().ColumnRows())
            text += std::to_string(row);
        return text;
    }

    // The level list and the level index must be in place before Host, which builds the core from
    // them. The wait then lets an entry shuffle finish, so tests start with a core that takes
    // presses. Use the returned reference only until Unhost.
    CTubePuzzleCore& Enter(const TubePuzzleLevelState& level)
    {
        Levels(&GameStateRecord::tubepuzzleLevels, {level});
        Record("tubepuzzle").level = 0;
        Host("tubepuzzle");
        Wait(0.9f);
        return Tube();
    }

    // A press on a strip, then the 0.05 s wait of the move.
    void Turn(int column, char part)
    {
        // The 0.1 s wait is twice the length of the move, so the core is idle again when Turn
        // returns and calls can follow each other directly.
        Click(StripAt(column, part));
        Wait(0.1f);
    }
};

class TubePuzzle : public TubeChecklist {};

float Alpha(CTubePuzzleA::SideMap& map, const std::string& name) { return map.at(name)->GetAlpha(); }

// The children come in a fixed order: 25 sides, 25 lower strips ('d'), 25 upper strips ('u'), two
// shadows and the back, 3 * 25 + 3 = 78. Names are L, row, underscore, column, and the row runs
// fastest: slot 25 is L0_0d and slot 26 is L1_0d.
TEST(TubePuzzleBoard, HoldsTheSidesStripsShadowsAndBack)
{
    auto board = Anims::CTubePuzzleAnim::Create();
    const auto& children = board->GetChildren();
    // An assertion rather than an expectation, because the fixed indexes below would read past the
    // end of a shorter list.
    ASSERT_EQ(children.size(), 78u);
    EXPECT_EQ(children[0]->GetName(), L"L0_0");
    EXPECT_EQ(children[25]->GetName(), L"L0_0d");
    EXPECT_EQ(children[26]->GetName(), L"L1_0d");
    EXPECT_EQ(children[50]->GetName(), L"L0_0u");
    EXPECT_EQ(children[75]->GetName(), L"BottomShadow");
    EXPECT_EQ(children[76]->GetName(), L"TopShadow");
    EXPECT_EQ(children[77]->GetName(), L"tempComponent77");
    EXPECT_EQ(children[77]->GetLayer(), -1);
    for (auto* map : {&board->GetSides(), &board->GetLowerSides(), &board->GetUpperSides()}) {
        EXPECT_EQ(map->size(), 25u);
        for (const auto& [name, part] : *map)
            EXPECT_EQ(part->GetAlpha(), 1.0f) << name;
    }
    // Slots 0 to 76 are the sides, strips and shadows; the back in slot 77 is left out of this
    // check.
    for (std::size_t slot = 0; slot < 77; ++slot)
        EXPECT_TRUE(board->GetKept(slot)) << slot;
    // Samples of width and place. The strips stand at the x values of kStripX, 29 for column 0 and
    // 477 for column 4, while the sides keep y 0 and have x values of their own, such as 252 for
    // column 2.
    const struct {
        CTubePuzzleA::SideMap& map;
        const char* name;
        float width, x, y;
    } cases[] = {
        {board->GetSides(), "L4_0", 128, 0, 0},
        {board->GetSides(), "L3_0", 126, 0, 0},
        {board->GetSides(), "L2_2", 128, 252, 0},
        {board->GetUpperSides(), "L3_0u", 180, 29, -178},
        {board->GetLowerSides(), "L3_0d", 182, 29, 178},
        {board->GetUpperSides(), "L0_3u", 146, 370, -178},
        {board->GetUpperSides(), "L0_4u", 182, 477, -178},
        {board->GetLowerSides(), "L0_4d", 180, 477, 178},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& part = c.map.at(c.name);
        EXPECT_EQ(part->GetScale().x, c.width);
        EXPECT_EQ(part->GetPosition().x, c.x);
        EXPECT_EQ(part->GetPosition().y, c.y);
    }
    Core::THolder<Core::CComponent> shadow;
    EXPECT_EQ(board->GetTopShadow(shadow)->GetPosition().y, -178);
    EXPECT_EQ(board->GetBottomShadow(shadow)->GetPosition().y, 178);
    board->Remove(false);
}

// A stepwise board starts empty and gets one child per build step. Step 51 is the second upper
// strip (50 + 1), hence L1_0u.
TEST(TubePuzzleBoard, BuiltStepwiseEachStepAddsItsRow)
{
    auto board = Anims::CTubePuzzleAnim::CreateChild(true);
    EXPECT_TRUE(board->GetChildren().empty());
    EXPECT_EQ(board->GetBuildStepCount(), 78);
    board->SetCurrentBuildStep(51);
    board->Build(true);
    ASSERT_EQ(board->GetChildren().size(), 1u);
    EXPECT_EQ(board->GetChildren()[0]->GetName(), L"L1_0u");
    board->SetCurrentBuildStep(-1);
    // Draining the shared queue runs the board's 78 queued steps. With the strip already built by
    // hand that makes 79 children, so a repeated step adds its part again.
    while (!::WarmUpQueue::Instance().IsEmpty())
        ::WarmUpQueue::Instance().ProcessOne();
    EXPECT_EQ(board->GetChildren().size(), 79u);
    board->Remove(false);
}

TEST_F(TubePuzzle, TheLayoutHoldsTheFrameAndTheBoard)
{
    CTubePuzzleCore& core = Enter(TubeLevel({1, 1, 1, 1, 2}));
    const auto& map = core.GetChildMap();
    // Only the board is in the child map; the frame is reached through FrameAnim.
    ASSERT_EQ(map.size(), 1u);
    const auto& board = map.at("TubePuzzleAnim");
    EXPECT_EQ(board.Get(), static_cast<Core::CComponent*>(core.TubeBoard().Get()));
    // The same -254 that StripAt adds to kOrigin. If the board moves in the layout, the helper has
    // to move with it or the clicks miss the strips.
    EXPECT_EQ(board->GetPosition().x, -254);
    EXPECT_EQ(board->GetPosition().y, 0);
    EXPECT_EQ(board->GetLayer(), 802);
    EXPECT_EQ(core.FrameAnim()->GetLayer(), 800);
}

// Walks all 25 cells and expects alpha 1 where the column's row matches and 0 elsewhere, in the
// sides and both strip maps alike. The arrangement 04213 differs from its own inverse, 03241, so
// mixing up row and column in a cell name would fail here.
TEST_F(TubePuzzle, OnlyTheCurrentSideOfEachTubeShows)
{
    CTubePuzzleCore& core = Enter(TubeLevel({0, 4, 2, 1, 3}));
    EXPECT_EQ(Rows(), "04213");
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const float shown = core.ColumnRows()[static_cast<std::size_t>(c)] == r ? 1.0f : 0.0f;
            EXPECT_EQ(Alpha(core.TubeBoard()->GetSides(), CTubePuzzleCore::CellName(r, c, "")), shown);
            EXPECT_EQ(Alpha(core.TubeBoard()->GetUpperSides(), CTubePuzzleCore::CellName(r, c, "u")), shown);
            EXPECT_EQ(Alpha(core.TubeBoard()->GetLowerSides(), CTubePuzzleCore::CellName(r, c, "d")), shown);
        }
}

// An upper strip takes its column one side back and a lower strip one side forward, modulo 5,
// while the other four digits stay. Column 3 pressed at 'd' goes from 1 to 2, giving 04223.
TEST_F(TubePuzzle, TheStripsTurnTheTubeAndWrapBothWays)
{
    const struct {
        int column;
        char part;
        const char* after;
    } cases[] = {
        {0, 'u', "44213"}, // side 0 back to 4
        {1, 'd', "00213"}, // side 4 forward to 0
        {2, 'u', "04113"}, {3, 'd', "04223"}, {4, 'd', "04214"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        CTubePuzzleCore& core = Enter(TubeLevel({0, 4, 2, 1, 3}));
        // The count is compared as a difference, so sounds played in earlier cases don't matter.
        const int ticks = PlayCount("minigames\\piano_tik");
        Turn(c.column, c.part);
        EXPECT_EQ(Rows(), c.after);
        EXPECT_EQ(PlayCount("minigames\\piano_tik") - ticks, 1);
        // Turns the expected digit into a row number, such as '4' into 4, to find the side that
        // must now be visible.
        const int row = c.after[c.column] - '0';
        EXPECT_EQ(Alpha(core.TubeBoard()->GetSides(), CTubePuzzleCore::CellName(row, c.column, "")), 1.0f);
        EXPECT_FALSE(core.IsBusy());
        Unhost();
    }
}

// The core is busy from the press itself, not from the release. Both presses hit column 2, so a
// second one that counted would show 04013 instead of 04113.
TEST_F(TubePuzzle, ASecondPressWithinTheMoveIsIgnored)
{
    CTubePuzzleCore& core = Enter(TubeLevel({0, 4, 2, 1, 3}));
    Press(StripAt(2, 'u'));
    EXPECT_TRUE(core.IsBusy());
    Release(StripAt(2, 'u'));
    Press(StripAt(2, 'u')); // 2 frames: 0.033 s after the first
    Release(StripAt(2, 'u'));
    EXPECT_EQ(Rows(), "04113");
    // Once the move is over the same strip works again, taking column 2 from 1 to 0.
    Wait(0.05f);
    EXPECT_FALSE(core.IsBusy());
    Turn(2, 'u');
    EXPECT_EQ(Rows(), "04013");
}

TEST_F(TubePuzzle, APressBesideTheStripsDoesNothing)
{
    CTubePuzzleCore& core = Enter(TubeLevel({0, 4, 2, 1, 3}));
    // The first point is on the tubes between the strips, the second is 82 pixels above the strip
    // centre of column 0, the third is empty space.
    for (Vector2 at : {kOrigin + Vector2{0, 0}, kOrigin + Vector2{-254 + 29, -260}, EmptySpaceAt()})
        Click(at);
    EXPECT_EQ(Rows(), "04213");
    EXPECT_FALSE(core.IsBusy());
}

// A shuffle deals the rows 0 to 4 once each. A win needs the same row in all five columns, so such
// a permutation can't be a solved board. The fixed seeds make a failing shuffle repeatable.
TEST_F(TubePuzzle, ShufflesAreNeverSolved)
{
    CTubePuzzleCore& core = Enter(TubeLevel({-1, 0, 0, 0, 0}));
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SeedGameRand(seed);
        // Reset shuffles again because the hosted level starts with -1.
        core.Reset();
        std::vector<std::int32_t> rows = core.ColumnRows();
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<std::int32_t>{0, 1, 2, 3, 4})) << seed;
    }
    EXPECT_FALSE(core.IsSolved());
}

// The -1 marker has to be gone after entry, and leaving by the exit button must store the very
// arrangement that was on show, so the level isn't shuffled anew next time.
TEST_F(TubePuzzle, AnUnsetLevelIsShuffledAndSavedOnExit)
{
    CTubePuzzleCore& core = Enter(TubeLevel({-1, 0, 0, 0, 0}));
    const std::string shuffled = Rows();
    EXPECT_NE(shuffled[0], '-');
    EXPECT_FALSE(core.IsBusy());
    Click(ExitButtonAt());
    std::string saved;
    for (std::int32_t row : ProfileState().tubepuzzleLevels[0].columnRows)
        saved += std::to_string(row);
    EXPECT_EQ(saved, shuffled);
}

// The win test runs after a turn, not on entry. 33333 is therefore shown as an open puzzle;
// turning column 0 back gives 23333, and turning it forward again gives 33333 and wins.
TEST_F(TubePuzzle, ASolvedButUnmarkedArrangementIsShownNotWon)
{
    CTubePuzzleCore& core = Enter(TubeLevel({3, 3, 3, 3, 3}));
    EXPECT_EQ(Rows(), "33333");
    EXPECT_FALSE(core.IsSolved());
    EXPECT_FALSE(core.IsBusy());
    EXPECT_FALSE(core.HasWinBanner());
    Turn(0, 'u');
    EXPECT_FALSE(core.IsSolved());
    Turn(0, 'd');
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_EQ(ProfileState().tubepuzzleLevels[0].solved, 1);
}

// A record needs exactly five rows from 0 to 4; only a first row of -1 has a meaning of its own,
// which is why the negative case sits in the second place. With a bad profile record the new
// game's level is used; with both bad, the puzzle falls back to a shuffle.
TEST_F(TubePuzzle, AnUnusableRecordGivesWayToTheNewGamesLevel)
{
    const struct {
        const char* name;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {"four rows", {1, 1, 1, 1}},
        {"a row of 5", {1, 5, 1, 1, 1}},
        {"a negative row after the first", {1, -1, 1, 1, 1}},
        {"no rows", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewGameState().tubepuzzleLevels = {TubeLevel({1, 1, 1, 1, 2})};
        ProfileState().tubepuzzleLevels = {TubeLevel(c.rows)};
        Record("tubepuzzle").level = 0;
        Host("tubepuzzle");
        // No wait between Host and this check: not being busy right away shows that a level was
        // taken over and no shuffle is running.
        EXPECT_FALSE(Core()->IsBusy());
        EXPECT_EQ(Rows(), "11112");
        Unhost(); // its save goes to the record it was given
        // Both records are set again because the Unhost above has saved over the profile's one.
        NewGameState().tubepuzzleLevels = {TubeLevel(c.rows)};
        ProfileState().tubepuzzleLevels = {TubeLevel(c.rows)};
        Host("tubepuzzle");
        // Busy straight after hosting means the entry shuffle is under way.
        EXPECT_TRUE(Core()->IsBusy());
        Unhost();
    }
}

// Reads one move per line, column then strip: "4 u" gives {4, 'u'}. A file that can't be opened
// gives an empty list, which the caller's size check turns into a failure.
std::vector<std::pair<int, char>> DemoMoves()
{
    std::ifstream file(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/tubepuzzle-level0-moves.txt");
    std::vector<std::pair<int, char>> moves;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        int column = 0;
        char part = 0;
        // Blank lines, lines starting with '#' and lines that don't parse are skipped.
        if (line.empty() || line[0] == '#' || !(words >> column >> part)) continue;
        moves.emplace_back(column, part);
    }
    return moves;
}

TEST_F(TubePuzzle, TheDemoLevelIsSolvedByItsMoveList)
{
    ASSERT_TRUE(UseDemoContent());
    const auto& levels = NewGameState().tubepuzzleLevels;
    ASSERT_EQ(levels.size(), 2u);
    // The second demo level starts with -1, so it is shuffled on entry and can have no fixed move
    // list.
    EXPECT_EQ(levels[1].columnRows[0], -1);
    const auto moves = DemoMoves();
    ASSERT_EQ(moves.size(), 1u);
    CTubePuzzleCore& core = Enter(levels[0]);
    for (const auto& [column, part] : moves) {
        // Checked before each move, so a list with moves left over after the win fails.
        EXPECT_FALSE(core.IsSolved());
        Turn(column, part);
    }
    EXPECT_TRUE(core.IsSolved());
    Wait(0.9f);
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

// Takes column 4 from 2 to 1, which turns the 11112 of TubeLevels into 11111. Change the two
// together. The static_cast is unchecked and relies on the checklist passing a TubeChecklist.
void SolveTube(MinigameChecklist& test)
{
    auto& tube = static_cast<TubeChecklist&>(test);
    tube.Turn(4, 'u');
}

std::string TubeArrangement(MinigameChecklist& test) { return static_cast<TubeChecklist&>(test).Rows(); }

void TubeLevels(MinigameChecklist& test)
{
    test.Levels(&GameStateRecord::tubepuzzleLevels, {TubeLevel({1, 1, 1, 1, 2})});
}

class TubeChecklistRow : public TubeChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(TubeChecklistRow, Passes) { RunChecklist(GetParam()); }

// Hands the shared checklist its puzzle-specific parts as plain functions, which is why they take
// the base class and cast.
INSTANTIATE_TEST_SUITE_P(Tube, TubeChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "tubepuzzle",
                                                        .solve = SolveTube,
                                                        .arrangement = TubeArrangement,
                                                        .entryRemark = "",
                                                        .levels = TubeLevels}));

} // namespace
