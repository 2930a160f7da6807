// The rush-hour blocks: the folder's looks, the grid and the ships' places, the drag range, the
// drop onto the nearest cell, the win, Reset, the saved places, the checks of a stored record and
// the checklist.
#include "anims/pieces/RushHourPhotoPieces.h"
#include "anims/registry/Folders.h"
#include "game/minigames/RushHourCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Name handed to PlayCount; the escaped backslash is a single one in the string. The tests expect
// one play for each lift and drop together, even when the ship lands where it stood.
constexpr char kMove[] = "minigames\\slide_move";

// The sign of direction carries the axis: -1 is a ship that slides along its column, 1 one that
// slides along its row. The column and row given are the anchor, the ship's lowest cell, and the
// length runs on from there to higher indices.
RushHourPieceState Ship(const char* name, std::int32_t length, std::int32_t column, std::int32_t row, bool vertical)
{
    return {.name = name, .length = length, .column = column, .row = row, .direction = vertical ? -1 : 1};
}

// 8 x 4: the target stands in column 2, rows 2-3; row 1 holds three ships with two free cells
// between the left and the middle one (column 2) and two between the middle and the right (5).
RushHourLevelState Lane()
{
    // Ship 2 covers columns 3-4 of row 1, the left ship 0-1 and the right one 6-7, so its anchor
    // can range from 2 to 4. Several tests rely on these numbers, and on the target standing below
    // the top row so that the level starts unsolved.
    return {.rows = 4,
            .pieces = {Ship("ship2up", 2, 2, 2, true), Ship("ship2left", 2, 0, 1, false),
                       Ship("ship2left", 2, 3, 1, false), Ship("ship2left", 2, 6, 1, false)},
            .columns = 8};
}

// The ship picture of a ship's look (its second child; the first is the shadow).
Vector2 ShipOffset(const Core::THolder<Core::CComponent>& look)
{
    // The picture is not centred on its look, so a press aimed at the look's own position would
    // miss the middle of the ship. The index depends on the order of the children.
    return Core::DynamicCast<Core::CContainer>(look)->GetChildren()[1]->GetPosition();
}

// The helpers turn ship indices into screen points and cells. A test hosts a board with Enter,
// moves ships with Push and reads the result with Cell; the index is the ship's place in the
// level's pieces list.
class RushHourTest : public MinigameChecklist {
public:
    // Asks for the hosted core anew at each call, so it stays right after Unhost and a new Host. A
    // core of another type throws std::bad_cast here instead of giving null.
    CRushHourCore& Board() { return dynamic_cast<CRushHourCore&>(*Core()); }

    // Writes the level as the only one, selects it, hosts the puzzle and lets 0.9 s pass before
    // any press. To see what a former board saved, call Host directly, as Enter would write the
    // level over it. The returned reference is for this hosting only.
    CRushHourCore& Enter(const RushHourLevelState& level)
    {
        Levels(&GameStateRecord::rushhourpuzzleLevels, {level});
        Record("rushhourpuzzle").level = 0;
        Host("rushhourpuzzle");
        Wait(0.9f);
        return Board();
    }
    // The screen point at the middle of ship k's picture.
    Vector2 On(std::size_t k)
    {
        // Uses the picture's present position, so during a glide the point is soon out of date;
        // Push waits the glide out for this reason.
        const auto& look = Board().Pieces()[k]->look;
        return kOrigin + look->GetPosition() + ShipOffset(look);
    }
    // The anchor cell of ship k, as the saved record would hold it.
    std::pair<std::int32_t, std::int32_t> Cell(std::size_t k)
    {
        // A ship that is held covers no cell and gives {-1, -1}, which no real anchor can equal.
        const auto slot = Board().FindPieceSlot(Board().Pieces()[k]);
        if (!slot) return {-1, -1};
        return {static_cast<std::int32_t>(slot->column), static_cast<std::int32_t>(slot->row)};
    }
    // Presses ship k, moves it by `by` and releases there; then the glide.
    void Push(std::size_t k, Vector2 by)
    {
        // The distance is in pixels, with 70 to a cell. The wait of 0.2 s outlasts the glide of
        // 0.15 s, so positions can be compared exactly afterwards.
        const Vector2 from = On(k);
        Drag(from, from + by);
        Wait(0.2f);
    }
};

TEST_F(RushHourTest, TheFolderResolvesExactlyItsTenNames)
{
    // The vectors are compared element by element, so the order of the names counts as well as the
    // set.
    const std::vector<std::string> names = {"ship3right", "ship3left", "ship3down", "ship32right",  "ship2up",
                                            "ship2left",  "ship23up",  "ship22up",  "rushhourBack", "animRushHourSlot"};
    Anims::RushHourPuzzle::GetFactory("ship2up");
    EXPECT_EQ(Anims::RushHourPuzzle::GetRegisteredKeys(), names);
    for (const std::string& name : names) {
        auto look = Anims::RushHourPuzzle::TryCreate(name);
        ASSERT_TRUE(look) << name;
        look->Remove(false);
    }
    EXPECT_FALSE(Anims::RushHourPuzzle::TryCreate("ship4up"));
    EXPECT_FALSE(Anims::RushHourPuzzle::TryCreate("rushhourpuzzle"));
}

TEST_F(RushHourTest, AShipIsHitOnItsOpaqueShipPictureOnly)
{
    // The ship is placed at (500, 300) and the points are given in the same space. The picture's
    // middle is at (497, 305), which is the offset of (-3, 5) that ShipOffset allows for.
    auto ship = Anims::Cship3right::Create();
    ship->SetPositionXY(500, 300);
    ASSERT_EQ(ship->GetChildren().size(), 2u);
    EXPECT_EQ(ship->GetChildren()[0]->GetName(), L"shadow");
    EXPECT_EQ(ship->GetChildren()[1]->GetName(), L"ship");
    const struct {
        Vector2 at;
        bool hit;
    } cases[] = {
        {{497, 305}, true},             // the middle of the ship
        {{500 + 107.5f, 305}, false},   // under the shadow only (it is 2 px wider)
        {{500 - 111, 305 - 33}, false}, // a transparent corner of the ship picture
    };
    for (const auto& c : cases)
        EXPECT_EQ(ship->HitTest(c.at), c.hit) << c.at.x << ", " << c.at.y;
    ship->Remove(false);
    // The square of a cell is there but invisible: alpha 0, with a side of 70 that equals the
    // grid's step.
    auto slot = Anims::CanimRushHourSlot::Create();
    EXPECT_EQ(slot->GetChildren()[0]->GetAlpha(), 0.0f);
    EXPECT_EQ(slot->GetChildren()[0]->GetScale(), (Vector2{70, 70}));
    slot->Remove(false);
}

TEST_F(RushHourTest, TheGridIsCentredBelowTheMiddleAndShipsStandPastTheirAnchor)
{
    // With a step of 70, six cells put the first centre 2.5 steps before the middle: -175. The
    // vertical origin is the same less 50, so -225, which matches the background's shift. The last
    // centre is -175 + 5 * 70 = 175 across and -225 + 350 = 125 down.
    CRushHourCore& core = Enter(
        {.rows = 6, .pieces = {Ship("ship2up", 2, 2, 1, true), Ship("ship3right", 3, 0, 4, false)}, .columns = 6});
    EXPECT_EQ(core.OriginX(), -175.0f);
    EXPECT_EQ(core.OriginY(), -225.0f);
    ASSERT_EQ(core.Grid().size(), 6u);
    EXPECT_EQ(core.Grid()[5][5]->centreX, 175.0f);
    EXPECT_EQ(core.Grid()[5][5]->centreY, 125.0f);
    EXPECT_EQ(core.Background()->GetPosition(), (Vector2{0, -50}));
    // A look stands past its anchor along its own axis, by 32 for length 2 and 64 for length 3.
    // Column 2, row 1 has its centre at (-175 + 140, -225 + 70) = (-35, -155), and the upright
    // ship adds 32 to y only.
    EXPECT_EQ(core.Pieces()[0]->look->GetPosition(), (Vector2{-35, -155 + 32}));
    EXPECT_EQ(core.Pieces()[1]->look->GetPosition(), (Vector2{-175 + 64, 55}));
    EXPECT_EQ(core.Pieces()[0]->look->GetLayer(), core.BaseLayer() + 20);
    EXPECT_EQ(core.Pieces()[1]->look->GetLayer(), core.BaseLayer() + 1);
    // The grid is indexed by column first, then row. A ship of length 3 must be entered in each
    // cell it covers, here columns 0 to 2 of row 4, and not just in its anchor.
    for (std::int32_t c = 0; c < 3; ++c)
        EXPECT_EQ(core.Grid()[static_cast<std::size_t>(c)][4]->piece, core.Pieces()[1]);
    EXPECT_EQ(core.Grid()[2][2]->piece, core.Pieces()[0]);
    EXPECT_TRUE(core.Grid()[2][3]->IsEmpty());
}

TEST_F(RushHourTest, AShipBetweenTwoOthersMovesOnlyBetweenThem)
{
    Enter(Lane());
    // The pushes are far longer than the room, so the neighbours set the limits: the left ship
    // ends in column 1, giving anchor 2, and the right one begins in column 6, giving anchor 4
    // with cells 4-5.
    Push(2, {-500, 0});
    EXPECT_EQ(Cell(2), std::make_pair(2, 1));
    Push(2, {500, 0});
    EXPECT_EQ(Cell(2), std::make_pair(4, 1));
    Push(2, {0, 300}); // across its axis: nothing moves
    EXPECT_EQ(Cell(2), std::make_pair(4, 1));
    EXPECT_EQ(PlayCount(kMove), 3);
}

TEST_F(RushHourTest, AShipWithoutFreeCellsIsLiftedAndLandsWhereItWas)
{
    // Row 0 is packed from column 1 to 6, so the middle ship has no room on either side. The
    // target starts in row 1, since a board that is already solved would not let a ship be lifted.
    CRushHourCore& core = Enter({.rows = 3,
                                 .pieces = {Ship("ship2up", 2, 0, 1, true), Ship("ship2left", 2, 1, 0, false),
                                            Ship("ship2left", 2, 3, 0, false), Ship("ship2left", 2, 5, 0, false)},
                                 .columns = 7});
    const Vector2 before = core.Pieces()[2]->look->GetPosition();
    for (float by : {-200.0f, 200.0f}) {
        Push(2, {by, 0});
        EXPECT_EQ(Cell(2), std::make_pair(3, 0)) << by;
        EXPECT_EQ(core.Pieces()[2]->look->GetPosition(), before) << by;
    }
    EXPECT_EQ(PlayCount(kMove), 2);
}

TEST_F(RushHourTest, HalfWayAShipLandsOnTheLowerCellWhileBothAreWithinReach)
{
    // Measured from the resting places, a ship moved by 38 is 38 from column 3 and 32 from column
    // 4, yet it takes 3: the lower cell wins while it is within reach. At 41 column 3 is too far
    // and 4 is taken. At -35 column 2 is the lower one and wins, while at -29 it is 41 away and
    // out of reach. The limit thus lies between 38 and 41.
    const struct {
        float by;
        std::int32_t column;
    } cases[] = {{30, 3}, {35, 3}, {38, 3}, {41, 4}, {-29, 3}, {-35, 2}, {-41, 2}};
    for (const auto& c : cases) {
        CRushHourCore& core = Enter(Lane());
        const Vector2 from = On(2);
        // Push is not used here because it waits for the glide, and the cells have to be checked
        // before any time passes.
        Press(from);
        Move(from + Vector2{c.by, 0});
        Release(from + Vector2{c.by, 0});
        EXPECT_FALSE(core.Dragged());
        // The cells are taken at once; the picture glides there in 0.15 s.
        EXPECT_EQ(Cell(2), std::make_pair(c.column, 1)) << c.by;
        Wait(0.2f);
        const auto& cell = core.Grid()[static_cast<std::size_t>(c.column)][1];
        EXPECT_EQ(core.Pieces()[2]->look->GetPosition(), (Vector2{cell->centreX + 32, cell->centreY})) << c.by;
        Unhost();
    }
}

TEST_F(RushHourTest, LeavingTheScreenDropsTheShip)
{
    CRushHourCore& core = Enter(Lane());
    const Vector2 from = On(2);
    Press(from);
    Move(from + Vector2{-70, 0});
    ASSERT_TRUE(core.Dragged());
    // A negative x is outside the screen. No Release follows, so the move alone has to end the
    // drag and settle the ship in column 2, with a single sound.
    Move({-20, from.y});
    EXPECT_FALSE(core.Dragged());
    EXPECT_EQ(PlayCount(kMove), 1);
    EXPECT_EQ(Cell(2), std::make_pair(2, 1));
}

TEST_F(RushHourTest, TheTargetInTheTopRowWinsAndASolvedLevelPicksNothing)
{
    // The other ship covers columns 1-2 of the top row and blocks the target in column 1. Pushed
    // right by 100, it stops at anchor 2, the last that fits a length of 2 in four columns, and
    // frees the cell.
    CRushHourCore& core =
        Enter({.rows = 3, .pieces = {Ship("ship2up", 2, 1, 1, true), Ship("ship2left", 2, 1, 0, false)}, .columns = 4});
    Push(1, {100, 0}); // any drop tests the win; this one clears the way
    EXPECT_EQ(Cell(1), std::make_pair(2, 0));
    EXPECT_FALSE(core.IsSolved());
    Push(0, {0, -70});
    EXPECT_EQ(Cell(0), std::make_pair(1, 0));
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    // The winning place is already in the profile here, with no exit click before it.
    EXPECT_EQ(ProfileState().rushhourpuzzleLevels[0].pieces[0].row, 0);
    Unhost();
    // Host and not Enter, so that the board starts from the solved record just saved. It must stay
    // busy after the usual wait and refuse the press.
    CRushHourCore& again = dynamic_cast<CRushHourCore&>(Host("rushhourpuzzle"));
    Wait(0.9f);
    EXPECT_TRUE(again.IsBusy());
    Press(On(1));
    EXPECT_FALSE(again.Dragged());
}

TEST_F(RushHourTest, ResetBringsBackTheNewGamePlacesAndAnExitKeepsTheMoved)
{
    Enter(Lane());
    // A push of 100 is cut to one cell, as column 2 is the lowest anchor the left ship allows.
    Push(2, {-100, 0});
    EXPECT_EQ(Cell(2), std::make_pair(2, 1));
    Click(ExitButtonAt());
    EXPECT_EQ(ProfileState().rushhourpuzzleLevels[0].pieces[2].column, 2);
    Unhost();
    // Hosted without Enter, which would put column 3 back and hide whether the exit had kept
    // column 2.
    Host("rushhourpuzzle");
    Wait(0.9f);
    EXPECT_EQ(Cell(2), std::make_pair(2, 1));
    // Counted before Reset, so that a rebuild which leaves old looks or squares behind shows as a
    // larger number.
    const std::size_t children = Core()->GetChildren().size();
    Click(ResetButtonAt());
    EXPECT_EQ(Cell(2), std::make_pair(3, 1));
    EXPECT_EQ(ProfileState().rushhourpuzzleLevels[0].pieces[2].column, 3);
    EXPECT_EQ(Core()->GetChildren().size(), children); // the old ships and cell squares are gone
}

TEST_F(RushHourTest, ADropWithoutAFreeCellPutsTheShipBackAndASaveWhileHeldKeepsItsCell)
{
    CRushHourCore& core = Enter(Lane());
    Press(On(2));
    ASSERT_TRUE(core.Dragged());
    // Column 5 is a marker that differs from the ship's real column 3. If the save wrote anything
    // for the held ship, such as its old cell or -1, the marker would be gone.
    ProfileState().rushhourpuzzleLevels[0].pieces[2].column = 5;
    core.SaveState(); // the held ship covers no cell
    EXPECT_EQ(ProfileState().rushhourpuzzleLevels[0].pieces[2].column, 5);
    EXPECT_EQ(ProfileState().rushhourpuzzleLevels[0].pieces[1].column, 0);
    // Over the left ship's cells (no free cell there): back to where it was lifted.
    core.Pieces()[2]->look->SetPosition({core.Grid()[0][1]->centreX + 32, core.Grid()[0][1]->centreY});
    // A drag could not bring the ship here, as its range ends at column 2, so the picture is set
    // by hand and the drop called directly. Cells 0 and 1 belong to the left ship, which must keep
    // them.
    core.DropPiece();
    EXPECT_EQ(Cell(2), std::make_pair(3, 1));
    EXPECT_EQ(Cell(1), std::make_pair(0, 1));
    Wait(0.2f);
    EXPECT_EQ(core.Pieces()[2]->look->GetPosition(),
              (Vector2{core.Grid()[3][1]->centreX + 32, core.Grid()[3][1]->centreY}));
}

TEST_F(RushHourTest, AStoredRecordTheBoardCannotShowIsTakenFromTheNewGame)
{
    const RushHourLevelState good = Lane();
    // Copies the good level and applies one change, so each bad record has a single reason to be
    // refused.
    const auto with = [&](auto change) {
        RushHourLevelState level = good;
        change(level);
        return level;
    };
    // The first name is in the folder but is no ship, and the second is not there at all. A length
    // of 4 disagrees with ship2left. The largest column matters because adding the length to it
    // would overflow a 32-bit integer, so a bounds check must not rely on that sum.
    const std::vector<RushHourLevelState> bad = {
        with([](RushHourLevelState& l) { l.pieces[1].name = "rushhourBack"; }),
        with([](RushHourLevelState& l) { l.pieces[1].name = "ship9up"; }),
        with([](RushHourLevelState& l) { l.pieces[1].length = 4; }),
        with([](RushHourLevelState& l) { l.pieces[3].column = 7; }), // past the right edge
        with([](RushHourLevelState& l) { l.pieces[3].column = std::numeric_limits<std::int32_t>::max(); }),
        with([](RushHourLevelState& l) { l.pieces[0].row = -1; }),
        with([](RushHourLevelState& l) { l.pieces[2].column = 1; }), // over the left ship
        with([](RushHourLevelState& l) { l.pieces.clear(); }),
        with([](RushHourLevelState& l) { l.columns = 0; }),
    };
    for (std::size_t k = 0; k < bad.size(); ++k) {
        // Both states are set directly so that they differ: the profile gets the bad record and
        // the new game the good one. Four pieces with ship 2 in column 3 show that the profile's
        // record was replaced too, not only the board's view of it.
        ProfileState().rushhourpuzzleLevels = {bad[k]};
        NewGameState().rushhourpuzzleLevels = {good};
        Record("rushhourpuzzle").level = 0;
        CRushHourCore& core = dynamic_cast<CRushHourCore&>(Host("rushhourpuzzle"));
        EXPECT_EQ(core.Pieces().size(), 4u) << k;
        EXPECT_EQ(ProfileState().rushhourpuzzleLevels[0].pieces.size(), 4u) << k;
        EXPECT_EQ(ProfileState().rushhourpuzzleLevels[0].pieces[2].column, 3) << k;
        Unhost();
    }
    // Neither record usable: the frame only.
    ProfileState().rushhourpuzzleLevels = {bad[0]};
    NewGameState().rushhourpuzzleLevels = {bad[1]};
    CRushHourCore& core = dynamic_cast<CRushHourCore&>(Host("rushhourpuzzle"));
    EXPECT_TRUE(core.IsBusy());
    EXPECT_TRUE(core.Pieces().empty());
}

// The checklist with the level of FillAllLevels: the target one cell below the top row.
void SolveRushHour(MinigameChecklist& test)
{
    // Does by hand what On(0) and Push do in RushHourTest, as the checklist passes in its own
    // fixture. One cell of 70 upwards takes the target, piece 0, into the top row.
    auto& core = dynamic_cast<CRushHourCore&>(*test.Core());
    const auto& look = core.Pieces()[0]->look;
    const Vector2 from = kOrigin + look->GetPosition() + ShipOffset(look);
    test.Drag(from, from + Vector2{0, -70});
    test.Wait(0.2f);
}

// Writes the anchors as text in the order of Pieces(), for example "1,0;3,2;" for two ships. A
// ship without a cell adds "-;", so it still keeps its place in the text.
std::string Places(MinigameChecklist& test)
{
    auto& core = dynamic_cast<CRushHourCore&>(*test.Core());
    std::string text;
    for (const auto& pipe : core.Pieces()) {
        const auto slot = core.FindPieceSlot(pipe);
        text += slot ? std::to_string(static_cast<int>(slot->column)) + "," +
                           std::to_string(static_cast<int>(slot->row)) + ";"
                     : "-;";
    }
    return text;
}

class RushHourChecklist : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(RushHourChecklist, Passes) { RunChecklist(GetParam()); }

// One row runs the shared checklist for this puzzle; the two functions supply what differs here,
// namely how to solve the level and how to describe its places.
INSTANTIATE_TEST_SUITE_P(RushHour, RushHourChecklist,
                         ::testing::Values(ChecklistRow{
                             .key = "rushhourpuzzle", .solve = SolveRushHour, .arrangement = Places}));

} // namespace
