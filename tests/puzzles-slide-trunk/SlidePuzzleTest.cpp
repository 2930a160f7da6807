// The sliding tiles: the locked start and the arriving tiles, slides, the level-0 box and note,
// reset, skip, saving and the record check.
#include "anims/pieces/SlideTrunkPieces.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Drives a hosted 3 x 3 sliding-tile puzzle with clicks, waits and direct calls, then compares the
// live board, the sounds and the saved record with the rules. Enter closes the previous core,
// installs the levels, hosts a new core and waits out its entry; after that Slide() gives the live
// board and Saved() the record. Cells run column by column in the records, in Codes() and in the
// start arrangements, so cell (column, row) has index column x 3 + row. The parameterised suite at
// the end puts the same puzzle through the shared checklist.
constexpr std::int32_t kHole = CSlidePuzzleCore::kHole;
// Counting plays of these two sounds tells a slide from a refused press.
const char kMove[] = "minigames\\slide_move";
const char kBlock[] = "minigames\\slide_block";

// Tiles in cell order (column x 3 + row), the hole last unless given.
SlidePuzzleLevelState SlideLevel(std::vector<std::int32_t> cells, std::int32_t mode = 3, std::int32_t holeColumn = 2,
                                 std::int32_t holeRow = 2)
{
    // The mode carries the level's stage: 3 is in play, -3 is locked until the start text, 0 has
    // the box open. A resetRequest of 1 asks for nothing, while -1 makes the next entry lay the
    // start out. The hole's column and row must name the cell that holds kHole, by default 2 x 3 +
    // 2 = 8, or the core replaces the record.
    return {.holeColumn = holeColumn,
            .holeRow = holeRow,
            .cells = std::move(cells),
            .picturePrefix = "slide",
            .centreX = 0,
            .centreY = 50,
            .resetRequest = 1,
            .mode = mode};
}

// Must match the arrangement the core itself lays out for level 0, because the reset tests compare
// against it. By columns it reads 0, 1, 2, then 6, 3, 4, then 7, 5 and the hole.
const std::vector<std::int32_t> kLevel0Start = {0, 1, 2, 6, 3, 4, 7, 5, kHole};
// Level 1's counterpart, which Reset must produce whatever the record held.
const std::vector<std::int32_t> kOtherStart = {0, 2, 5, 4, 1, 7, 3, 6, kHole};
// The centre (0, 50) puts cell (1, 1) on the layout's origin.
std::wstring NameOf(const Core::THolder<Core::CComponent>& piece)
{
    // A piece that is no container gives an empty name, so the comparison fails without a null
    // pointer being followed.
    auto container = Core::DynamicCast<Core::CContainer>(piece);
    return container ? container->GetAssetName() : L"";
}

// Holds for levels centred on (0, 50), as SlideLevel makes them. Cell (2, 0) lies 152 right of
// kOrigin and 152 above it.
Vector2 CellAt(int column, int row) { return kOrigin + Vector2{(column - 1) * 152.0f, (row - 1) * 152.0f}; }

class SlidePuzzle : public MinigameChecklist {
public:
    // The cast to a reference throws std::bad_cast if another puzzle is hosted, which fails the
    // test at once.
    CSlidePuzzleCore& Slide() { return dynamic_cast<CSlidePuzzleCore&>(*Core()); }
    SlidePuzzleLevelState& Saved(std::size_t level = 0) { return ProfileState().slidepuzzleLevels.at(level); }

    // The level number and skip time are set before Host so that the new core starts from them.
    // Unhosting any later would let the old board overwrite the levels just installed. A core
    // reference from an earlier Enter must not be used afterwards.
    CSlidePuzzleCore& Enter(std::vector<SlidePuzzleLevelState> levels, std::int32_t level = 0)
    {
        Unhost(); // the old core saves its board when it closes
        Levels(&GameStateRecord::slidepuzzleLevels, std::move(levels));
        Record("slidepuzzle").level = level;
        Record("slidepuzzle").skipSeconds = 0;
        Host("slidepuzzle");
        // Lets the board reach full alpha, since presses before that are ignored.
        Wait(0.9f);
        return Slide();
    }
    // A click on a cell and the slide's half second.
    void ClickCell(int column, int row)
    {
        Click(CellAt(column, row));
        Wait(0.6f);
    }
    std::vector<std::int32_t> Codes()
    {
        // Flattens the columns in order, so entries 6, 7 and 8 are the right-hand column from top
        // to bottom.
        std::vector<std::int32_t> codes;
        for (const auto& column : Slide().TileCodes())
            codes.insert(codes.end(), column.begin(), column.end());
        return codes;
    }
};

TEST(SlidePictures, NameTheTileByHomeColumnThenRow)
{
    // Tile 5 belongs in column 5 / 3 = 1 and row 5 % 3 = 2, and its picture is slide2_1: the row
    // stands before the column in the name.
    EXPECT_EQ(CSlidePuzzleCore::PictureName("slide", 5), "slide2_1");
    EXPECT_EQ(CSlidePuzzleCore::PictureName("orion", 1), "orion1_0");
    EXPECT_EQ(CSlidePuzzleCore::PictureName("slide", kHole), "slide0_0");
    // Numbers outside the picture give an empty name, not a wrapped or clamped one.
    for (std::int32_t bad : {-1, 9, 1000})
        EXPECT_EQ(CSlidePuzzleCore::PictureName("slide", bad), "") << bad;
}

TEST_F(SlidePuzzle, ARecordItCannotShowIsReplacedByTheNewGameLevel)
{
    const SlidePuzzleLevelState good = SlideLevel(kOtherStart);
    // Each copy gets a single fault, so a failure reported with index i points to one rule of the
    // record check.
    std::vector<SlidePuzzleLevelState> bad(8, good);
    bad[0].cells[0] = 9;           // no picture
    bad[1].cells[0] = -5;          // no picture either
    bad[2].cells[1] = 0;           // tile 0 twice
    bad[3].cells[0] = kHole;       // two holes
    bad[4].mode = 4;               // not 3 x 3
    bad[5].picturePrefix = "moon"; // unknown set
    bad[6].holeRow = 1;            // the hole's cell holds a tile
    bad[7].cells.pop_back();       // eight cells
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        Levels(&GameStateRecord::slidepuzzleLevels, {good});
        ProfileState().slidepuzzleLevels = {bad[i]};
        Record("slidepuzzle").level = 0;
        Host("slidepuzzle");
        EXPECT_EQ(Saved().cells, good.cells);
        EXPECT_EQ(Saved().mode, good.mode);
        EXPECT_EQ(Saved().picturePrefix, "slide");
    }
}

TEST_F(SlidePuzzle, TheTilesStandInTheirCellsAndTheHoleIsHidden)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start)});
    // A code is home column x 1000 + home row: tile 6 in cell (1, 0) reads 2000 and tile 5 in cell
    // (2, 1) reads 1002. The hole keeps kHole.
    EXPECT_EQ(Codes(), (std::vector<std::int32_t>{0, 1, 2, 2000, 1000, 1001, 2001, 1002, kHole}));
    EXPECT_EQ(NameOf(core.Pieces()[1][0]), L"slide0_2"); // tile 6: column 2, row 0 of the picture
    // Positions are relative to the layout's origin: cell (1, 0) gives (1 - 1) x 152 = 0 and (0 -
    // 1) x 152 = -152.
    EXPECT_EQ(core.Pieces()[1][0]->GetPosition().x, 0);
    EXPECT_EQ(core.Pieces()[1][0]->GetPosition().y, -152);
    // The hole has a piece like the other cells, hidden by its alpha, so every cell of Pieces()
    // can be indexed while tiles are laid out.
    EXPECT_EQ(core.Pieces()[2][2]->GetAlpha(), 0);
    EXPECT_EQ(NameOf(core.Pieces()[2][2]), L"slide0_0");
    EXPECT_EQ(core.Pieces()[0][0]->GetLayer(), core.BaseLayer() + 2);
}

TEST_F(SlidePuzzle, LevelOneShowsTheFirstBoardAndEveryOtherLevelTheSecond)
{
    // Level 2 is there to show that the second board is not tied to level 0 alone.
    const std::pair<std::int32_t, const wchar_t*> rows[] = {{0, L"UpSlide2"}, {1, L"UpSlide"}, {2, L"UpSlide2"}};
    for (const auto& [level, name] : rows) {
        Enter({SlideLevel(kLevel0Start), SlideLevel(kOtherStart), SlideLevel(kOtherStart)}, level);
        EXPECT_EQ(Slide().Board()->GetAssetName(), name) << level;
        EXPECT_EQ(Slide().Board()->GetPosition().x, 0);
        EXPECT_EQ(Slide().Board()->GetPosition().y, 0);
    }
}

TEST_F(SlidePuzzle, ALockedLevelTakesNoPressUntilTheStartTextBringsTheMissingTiles)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start, -3)});
    EXPECT_TRUE(core.IsBusy());
    // Enter stored 0, and the locked core holds the 40 seconds as a negative value; the start
    // turns it positive and the countdown begins.
    EXPECT_FLOAT_EQ(core.SkipSeconds(), -40);
    EXPECT_FALSE(core.SkipButton()->IsEnabled());
    EXPECT_FALSE(core.ResetButton()->IsEnabled());
    EXPECT_EQ(core.ResetSpot()->GetAlpha(), 1);
    // These cells hold tiles 0, 3 and 4, the ones the start text brings.
    for (auto [c, r] : {std::pair{0, 0}, {1, 1}, {1, 2}})
        EXPECT_EQ(core.Pieces()[c][r]->GetAlpha(), 0);
    EXPECT_EQ(core.Pieces()[0][1]->GetAlpha(), 1);
    const auto codes = Codes();
    // This tile lies beside the hole and would slide on an unlocked board, so the lock alone
    // explains the silence.
    Click(CellAt(2, 1));
    Wait(0.6f);
    EXPECT_EQ(Codes(), codes);
    EXPECT_EQ(PlayCount(kMove) + PlayCount(kBlock), 0);

    EXPECT_FALSE(core.OnStart(""));
    EXPECT_TRUE(core.OnStart("devdone"));
    Wait(0.7f);
    // The two waits bracket the moment the start takes effect: not yet at 0.7 s, done by 0.8 s.
    // The record then says unlocked, but the board stays busy while the tiles arrive.
    EXPECT_EQ(core.Pieces()[0][0]->GetAlpha(), 0); // not brought yet
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Record("slidepuzzle").skipSeconds, 40);
    EXPECT_TRUE(core.ResetButton()->IsEnabled());
    EXPECT_EQ(core.ResetSpot()->GetAlpha(), 0);
    EXPECT_EQ(Saved().mode, 3);
    EXPECT_TRUE(core.IsBusy());
    Wait(0.8f);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_LT(core.SkipSeconds(), 40);
    for (auto [c, r] : {std::pair{0, 0}, {1, 1}, {1, 2}}) {
        const auto& piece = core.Pieces()[c][r];
        EXPECT_EQ(piece->GetAlpha(), 1);
        // Tiles that were brought in end one layer above those that stood there from the start,
        // which are at base + 2.
        EXPECT_EQ(piece->GetLayer(), core.BaseLayer() + 3);
        EXPECT_FLOAT_EQ(piece->GetPosition().x, (c - 1) * 152.0f);
        EXPECT_FLOAT_EQ(piece->GetPosition().y, (r - 1) * 152.0f);
        EXPECT_FLOAT_EQ(piece->GetScale().x, 1);
    }
    // Once playing, a start text changes nothing.
    EXPECT_FALSE(core.OnStart("devdone"));
    // One second falls in the stretch, 0.8 to 1.6 s, in which the first start kept the board busy,
    // so a second run would show here.
    Wait(1.0f);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(SlidePuzzle, OnlyATileBesideTheHoleSlidesAndAPressDuringASlidePlaysAfterIt)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start)});
    const auto codes = Codes();
    for (auto [c, r] : {std::pair{1, 1}, {0, 2}, {2, 0}}) { // diagonal, two away in a row, two away in a column
        // Sounds add up over the whole test, so each refused press is measured against the count
        // just before it.
        const int blocks = PlayCount(kBlock);
        ClickCell(c, r);
        EXPECT_EQ(PlayCount(kBlock), blocks + 1) << c << r;
        EXPECT_EQ(Codes(), codes);
    }
    Click(CellAt(2, 1));
    EXPECT_EQ(PlayCount(kMove), 1);
    EXPECT_TRUE(core.IsBusy());
    Wait(0.1f);
    // Against the hole's old cell (2, 2) this tile is two away and would be refused. It can slide
    // because the press is judged after cell (2, 1) has emptied.
    Click(CellAt(2, 0)); // mid-slide: kept until the tile has arrived
    EXPECT_EQ(PlayCount(kMove), 1);
    // Brings the time since the first press to 0.55 s, just past the half-second slide.
    Wait(0.45f);
    EXPECT_EQ(core.Pieces()[2][2]->GetPosition().y, 152);
    EXPECT_EQ(Codes()[8], 1002);
    EXPECT_EQ(PlayCount(kMove), 2) << "the kept press slides the tile above the new gap";
    Wait(0.6f);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(core.HoleColumn(), 2);
    EXPECT_EQ(core.HoleRow(), 0);
    EXPECT_EQ(Codes()[7], 2001);
    EXPECT_EQ(Codes()[6], kHole);
}

TEST_F(SlidePuzzle, ABoardStillFadingInTakesNoPress)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start)});
    // Even 0.99 is refused: presses need full alpha.
    core.SetAlpha(0.99f);
    ClickCell(2, 1);
    EXPECT_EQ(PlayCount(kMove), 0);
    core.SetAlpha(1);
    ClickCell(2, 1);
    EXPECT_EQ(PlayCount(kMove), 1);
}

// The twelve clicks that solve level 0's start arrangement.
const std::pair<int, int> kLevel0Solution[] = {{2, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1},
                                               {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}};

TEST_F(SlidePuzzle, SolvingLevelZeroOpensTheBoxWhoseNoteEndsThePuzzle)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start)});
    for (auto [c, r] : kLevel0Solution)
        ClickCell(c, r);
    // The last two clicks bring tile 4 up to (1, 1) and tile 5 left to (1, 2), which leaves 0 to 7
    // in order and the hole bottom right. A solved level 0 goes to mode 0, so it reopens with its
    // box.
    EXPECT_EQ(Saved().solved, 1);
    EXPECT_EQ(Saved().mode, 0);
    ASSERT_TRUE(core.OpenBox());
    ASSERT_TRUE(core.Note());
    EXPECT_EQ(core.OpenBox()->GetLayer(), core.Board()->GetLayer() + 802);
    EXPECT_EQ(core.Note()->GetLayer(), core.Board()->GetLayer() + 808);
    EXPECT_EQ(core.Pieces()[0][0]->GetAlpha(), 0);
    EXPECT_TRUE(core.HasWinBanner());
    // The board must take clicks again here, because the note is what ends the puzzle; other
    // levels stay busy after a win.
    EXPECT_FALSE(core.IsBusy());
    Move(kOrigin);
    const auto* hand = Recorder().Last(ISpy::SetCursor);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->data.Text, "hand");
    Move({10, 10});
    EXPECT_EQ(Recorder().Count(ISpy::DropHeldItem), 1);
    EXPECT_TRUE(Finishes().empty());
    Click(kOrigin);
    EXPECT_TRUE(Finishes().empty()); // the note's words show first
    // The first click hides the note and shows its words, and the second finishes with result 1.
    EXPECT_EQ(core.Note()->GetAlpha(), 0);
    Click(kOrigin);
    EXPECT_EQ(Finishes(), std::vector<int>{1});
    EXPECT_EQ(Recorder().Count(ISpy::DropHeldItem), 2);
}

TEST_F(SlidePuzzle, AnOpenedLevelComesBackWithTheBoxAndTheNote)
{
    SlidePuzzleLevelState opened = SlideLevel(kLevel0Start, 0);
    opened.solved = 1;
    CSlidePuzzleCore& core = Enter({opened});
    EXPECT_EQ(core.Board()->GetAssetName(), L"UpSlide2");
    ASSERT_TRUE(core.OpenBox());
    ASSERT_TRUE(core.Note());
    EXPECT_EQ(core.Note()->GetLayer(), core.Board()->GetLayer() + 808);
    // An opened level builds no tiles, so Pieces()[column][row] must not be indexed here.
    EXPECT_TRUE(core.Pieces().empty());
    EXPECT_FALSE(core.IsBusy());
    // As the win leaves it: the line says to click the note, which ends the puzzle; no Continue.
    ASSERT_TRUE(core.NoteLine());
    EXPECT_FALSE(core.NoteLine()->GetText().empty());
    EXPECT_EQ(core.WinExitButton()->GetAlpha(), 0);
    Click(kOrigin);
    EXPECT_TRUE(Finishes().empty()); // the note's words show first
    Click(kOrigin);
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

TEST_F(SlidePuzzle, AnotherLevelIsWonWithoutABox)
{
    // One slide short of solved: tile 7 waits in cell (2, 2) below the hole at (2, 1).
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start), SlideLevel({0, 1, 2, 3, 4, 5, 6, kHole, 7}, 3, 2, 1)}, 1);
    ClickCell(2, 2);
    EXPECT_EQ(Saved(1).solved, 1);
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_FALSE(core.OpenBox());
    EXPECT_TRUE(core.IsBusy());
}

TEST_F(SlidePuzzle, ResetLaysTheStartArrangementOutWithTheHoleBottomRight)
{
    for (std::int32_t level : {0, 1}) {
        SCOPED_TRACE(level);
        CSlidePuzzleCore& core =
            Enter({SlideLevel(kLevel0Start), SlideLevel({0, 1, 2, 3, 4, 5, 6, kHole, 7}, 3, 2, 1)}, level);
        // Moves level 0 off its start so that the reset has something to undo; level 1 is entered
        // with a board that already differs.
        if (level == 0) ClickCell(2, 1);
        core.Reset();
        EXPECT_EQ(core.HoleColumn(), 2);
        EXPECT_EQ(core.HoleRow(), 2);
        // The record of level 1 never held kOtherStart, so the arrangement must come from the
        // level number.
        EXPECT_EQ(Saved(static_cast<std::size_t>(level)).cells, level == 0 ? kLevel0Start : kOtherStart);
        EXPECT_EQ(core.Pieces()[2][2]->GetAlpha(), 0);
        // The frame, the board, the nine pieces, the whole picture beside the board and full size, and
        // the line under the board that says why a tile did not move.
        EXPECT_EQ(core.GetChildCount(), 1u + 1u + 9u + 2u + 1u);
    }
}

TEST_F(SlidePuzzle, AResetRequestLaysTheStartOutAtEntryOnce)
{
    // Locked, with another arrangement and a pending request, so the entry has to reset the tiles
    // without unlocking the level.
    SlidePuzzleLevelState level = SlideLevel({0, 1, 2, 3, 4, 5, 6, kHole, 7}, -3, 2, 1);
    level.resetRequest = -1;
    Enter({level});
    EXPECT_EQ(Saved().cells, kLevel0Start);
    // Entry sets the request back to 1, otherwise every later entry would throw away the player's
    // moves.
    EXPECT_EQ(Saved().resetRequest, 1);
    EXPECT_EQ(Slide().Pieces()[0][0]->GetAlpha(), 0); // still locked
}

TEST_F(SlidePuzzle, SkippingLevelZeroOpensTheBoxAndASecondPressWins)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start)});
    core.OnSkipButton(core.SkipButton(), {}, {});
    EXPECT_TRUE(core.OpenBox());
    // A skipped box puts its note at +805, while a solved one has it at +808. The record keeps
    // solved at 0 although the mode is 0.
    EXPECT_EQ(core.Note()->GetLayer(), core.Board()->GetLayer() + 805);
    EXPECT_EQ(Saved().mode, 0);
    EXPECT_EQ(Saved().solved, 0);
    EXPECT_FALSE(core.HasWinBanner());
    Wait(1.1f);
    EXPECT_FLOAT_EQ(core.WinExitButton()->GetAlpha(), 1);
    core.OnSkipButton(core.SkipButton(), {}, {});
    EXPECT_TRUE(core.HasWinBanner());
    // The second press brings the banner but does not finish the puzzle by itself.
    EXPECT_TRUE(Finishes().empty());
}

TEST_F(SlidePuzzle, SkippingAnotherLevelWinsWithoutSolvingItAndALockedLevelIgnoresIt)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start), SlideLevel(kOtherStart)}, 1);
    core.OnSkipButton(core.SkipButton(), {}, {});
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_EQ(Saved(1).solved, 0);
    // Enter closes the first core, so its reference must not be used from here on.
    CSlidePuzzleCore& locked = Enter({SlideLevel(kLevel0Start, -3)});
    locked.OnSkipButton(locked.SkipButton(), {}, {});
    EXPECT_FALSE(locked.HasWinBanner());
    EXPECT_FALSE(locked.OpenBox());
}

TEST_F(SlidePuzzle, SavingWritesTileNumbersAndTheHole)
{
    CSlidePuzzleCore& core = Enter({SlideLevel(kLevel0Start)});
    ClickCell(2, 1);
    ClickCell(1, 1);
    core.SaveState();
    // Tile 5 moves from index 7 to 8 and tile 3 from 4 to 7, which leaves the hole at index 4,
    // cell (1, 1). The record holds plain tile numbers, not the 1002-style codes.
    EXPECT_EQ(Saved().cells, (std::vector<std::int32_t>{0, 1, 2, 6, kHole, 4, 7, 3, 5}));
    EXPECT_EQ(Saved().holeColumn, 1);
    EXPECT_EQ(Saved().holeRow, 1);
}

class SlideChecklistRow : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(SlideChecklistRow, Passes) { RunChecklist(GetParam()); }

// The default record is one slide short of solved; on level 1 the skip wins with the banner.
INSTANTIATE_TEST_SUITE_P(
    Slide, SlideChecklistRow,
    ::testing::Values(ChecklistRow{
        .key = "slidepuzzle",
        .solve =
            [](MinigameChecklist& test) {
                test.Click(kOrigin + Vector2{152, 102}); // cell (2, 2) of a board centred on (0, 0)
                test.Wait(0.6f);
            },
        .arrangement =
            [](MinigameChecklist& test) {
                // The commas keep codes of different lengths apart, so two boards cannot give the
                // same text.
                std::string text;
                for (const auto& column : dynamic_cast<CSlidePuzzleCore&>(*test.Core()).TileCodes())
                    for (std::int32_t code : column)
                        text += std::to_string(code) + ",";
                return text;
            },
        .levels =
            [](MinigameChecklist& test) {
                // Level 1 has to exist in the profile and in the new-game state alike, so both get
                // a copy of their first level before the number is set.
                for (GameStateRecord* state : {&test.ProfileState(), &test.NewGameState()})
                    state->slidepuzzleLevels.push_back(state->slidepuzzleLevels.front());
                test.Record("slidepuzzle").level = 1;
            },
        .skipWins = true}),
    [](const auto&) { return std::string("slidepuzzle"); });

} // namespace
