// The first-aid fit: its looks, carrying and probing a piece, placing and refusing it, pushing it
// aside, the win, Reset, the saved record, the checks of a stored record and the checklist.
#include "families/minigames/PuzzleLayouts.h"
#include "anims/pieces/RadioHatAidPieces.h"
#include "anims/registry/Folders.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Sounds counted through PlayCount: an accepted drop plays the first once, a refused one the
// second once.
constexpr char kTick[] = "minigames\\piano_tik";
constexpr char kRefused[] = "minigames\\A piece being placed incorrectly";

// Builds a stored piece. `cells` numbers the squares it covers, and `id` is the value the board's
// cells hold while it is placed. The record keeps whole numbers, so a fraction in x or y is cut
// off.
FirstAidPieceState Piece(const char* name, std::vector<std::int32_t> cells, std::int32_t id, float x, float y,
                         bool placed = false)
{
    return {.cells = std::move(cells),
            .name = name,
            .id = id,
            .placed = static_cast<std::uint8_t>(placed),
            .x = static_cast<std::int32_t>(x),
            .y = static_cast<std::int32_t>(y)};
}

// A board of 3 x 2 cells whose snap points are (117 i, 117 j); a one-cell and a two-cell piece, loose.
FirstAidLevelState Board(std::vector<std::int32_t> cells = std::vector<std::int32_t>(6, -1))
{
    // The board's cells are stored column by column, so the index is column * rows + row: with 2
    // rows, index 2 is column 1, row 0, and index 3 is column 1, row 1. A cell of -1 is free;
    // another value blocks it.
    return {.originX = 117,
            .originY = 119,
            .solved = 0,
            .pieces = {Piece("FirstAidFitPipe1", {0}, 1, 430, 0), Piece("FirstAidFitPipe5", {0, 1}, 5, 430, 250)},
            .columns = 3,
            .rows = 2,
            .cells = std::move(cells)};
}

class FirstAidTest : public MinigameChecklist {
public:
    // The cast is to a reference, so a core of another type throws instead of giving a null.
    CFirstAidFitPuzzleCore& Kit() { return dynamic_cast<CFirstAidFitPuzzleCore&>(*Core()); }

    // Hosts the puzzle on the given level. The record and its level number must be in place before
    // Host, which builds the puzzle from them; the wait then lets the entry pass, so that the kit
    // is no longer busy and takes input.
    CFirstAidFitPuzzleCore& Enter(const FirstAidLevelState& level)
    {
        Levels(&GameStateRecord::firstaidfitpuzzleLevels, {level});
        Record("firstaidfitpuzzle").level = 0;
        Host("firstaidfitpuzzle");
        Wait(0.9f);
        Core()->FrameAnim()->SetAlpha(1);
        return Kit();
    }
    // `k` counts in the record's order, which stays fixed while the draw order changes as pieces
    // are picked up.
    CFirstAidFitPipe& Pipe(std::size_t k) { return *Kit().RecordOrder()[k]; }
    Vector2 At(std::size_t k) { return Pipe(k).piece->GetPosition(); }
    // A press on the middle of a piece's first cell, then the carry to a piece position, the release there.
    void DragTo(std::size_t k, Vector2 to)
    {
        // A piece's position is the middle of its first cell, so grabbing exactly there leaves no
        // offset between pointer and piece, and the piece is dropped exactly at `to`.
        const Vector2 grab = kOrigin + At(k);
        Drag(grab, kOrigin + to);
    }
};

TEST(FirstAidLooks, TheFolderHoldsTheEighteenLooksAndPiecesOneAndFourShareOverlays)
{
    // The look-up comes first because it registers the folder's keys. The 18 are six pieces with
    // three looks each: plain, mask and maskW.
    Anims::FirstAidFitPipes::GetFactory("FirstAidFitPipe0");
    EXPECT_EQ(Anims::FirstAidFitPipes::GetRegisteredKeys().size(), 18u);
    for (int n = 0; n < 6; ++n)
        for (const char* suffix : {"", "mask", "maskW"}) {
            const std::string key = "FirstAidFitPipe" + std::to_string(n) + suffix;
            auto look = Anims::FirstAidFitPipes::TryCreate(key);
            ASSERT_TRUE(look) << key;
            EXPECT_EQ(look->GetChildren().size(), 1u) << key;
            look->Remove(false);
        }
    for (const char* suffix : {"mask", "maskW"}) {
        auto one = Anims::FirstAidFitPipes::TryCreate(std::string("FirstAidFitPipe1") + suffix);
        auto four = Anims::FirstAidFitPipes::TryCreate(std::string("FirstAidFitPipe4") + suffix);
        EXPECT_EQ(one->GetChildren()[0]->GetPosition(), four->GetChildren()[0]->GetPosition());
        EXPECT_EQ(one->GetChildren()[0]->GetScale(), four->GetChildren()[0]->GetScale());
        one->Remove(false);
        four->Remove(false);
    }
}

TEST(FirstAidLooks, TheOverlaysGiveTheDistancesFromOriginToCentre)
{
    // Row n belongs to piece n. Piece 5 covers two cells side by side, so its centre is about half
    // a cell, 60, to the right of its origin; pieces 1 and 4 share their overlays and so give the
    // same offset.
    const float expected[6][2] = {{180, 60}, {0, 0}, {60, 120}, {120, 60}, {0, 0}, {60, 0}};
    for (int n = 0; n < 6; ++n) {
        // Only maskW is filled in, so GetSizeOffset has to manage with that overlay alone.
        CFirstAidFitPipe pipe;
        pipe.maskW = Anims::FirstAidFitPipes::TryCreate("FirstAidFitPipe" + std::to_string(n) + "maskW");
        const Vector2 offset = CFirstAidFitPuzzleCore::GetSizeOffset(pipe);
        EXPECT_EQ(offset.x, expected[n][0]) << n;
        EXPECT_EQ(offset.y, expected[n][1]) << n;
    }
}

TEST_F(FirstAidTest, EntryBuildsTheKitGridBoardAndPieces)
{
    auto& kit = Enter(Board());
    ASSERT_TRUE(kit.KitFrame() && kit.GridOverlay());
    EXPECT_EQ(kit.GridOverlay()->GetAlpha(), 0.0f);
    EXPECT_EQ(kit.GridOverlay()->GetPosition(), (Vector2{-10, -55}));
    EXPECT_EQ(kit.SnapPoints().size(), 3u);
    // Snap points are indexed by column, then row: [2][1] is (2 * 117, 1 * 117) = (234, 117).
    EXPECT_EQ(kit.SnapPoints()[2][1], (Vector2{234, 117}));
    ASSERT_EQ(kit.RecordOrder().size(), 2u);
    // The shape is indexed the same way. Cells 0 and 1 of the record become columns 0 and 1 of row
    // 0, and a square the piece does not cover holds -1.
    EXPECT_EQ(Pipe(1).shape[0][0], 1);
    EXPECT_EQ(Pipe(1).shape[1][0], 1);
    EXPECT_EQ(Pipe(1).shape[0][1], -1);
    EXPECT_EQ(Pipe(0).mask->GetAlpha(), 0.0f);
    EXPECT_FALSE(kit.IsBusy());
}

TEST_F(FirstAidTest, ACarriedPieceShowsWhetherItFits)
{
    // The 7 at index 2 blocks column 1, row 0, whose snap point is (117, 0).
    auto& kit = Enter(Board({-1, -1, 7, -1, -1, -1}));
    Press(kOrigin + At(0));
    ASSERT_TRUE(kit.Dragged());
    // `mask` shows over a fitting spot, `maskW` over any other. (300, 300) is 66 pixels off the
    // nearest column, so it is no fit; (10, 10) is near enough to (0, 0); (117, 0) is the blocked
    // cell; (234, 117) is free.
    const struct {
        Vector2 to;
        float mask, maskW;
    } cases[] = {{{300, 300}, 0, 1}, {{10, 10}, 1, 0}, {{117, 0}, 0, 1}, {{234, 117}, 1, 0}};
    for (const auto& c : cases) {
        Move(kOrigin + c.to);
        EXPECT_EQ(Pipe(0).mask->GetAlpha(), c.mask) << c.to.x << "," << c.to.y;
        EXPECT_EQ(Pipe(0).maskW->GetAlpha(), c.maskW) << c.to.x << "," << c.to.y;
    }
    // The drop hides both overlays, even on a spot where the piece fits.
    Release(kOrigin + Vector2{234, 117});
    EXPECT_EQ(Pipe(0).mask->GetAlpha(), 0.0f);
    EXPECT_EQ(Pipe(0).maskW->GetAlpha(), 0.0f);
}

TEST_F(FirstAidTest, ADropUnder30PixelsPlacesAndAt30IsPushedAside)
{
    // The drop is `dx` pixels to the right of the snap point (0, 0). The limit is exclusive: 29
    // still places the piece, 30 does not.
    const struct {
        float dx;
        bool placed;
    } cases[] = {{0, true}, {29, true}, {30, false}};
    for (const auto& c : cases) {
        auto& kit = Enter(Board());
        // The counts are taken before each drop and compared as differences, so sounds from
        // earlier rounds do not matter.
        const int ticks = PlayCount(kTick), refusals = PlayCount(kRefused);
        DragTo(0, {c.dx, 0});
        EXPECT_EQ(Pipe(0).placed, c.placed) << c.dx;
        EXPECT_EQ(PlayCount(kTick) - ticks, c.placed ? 1 : 0) << c.dx;
        EXPECT_EQ(PlayCount(kRefused) - refusals, c.placed ? 0 : 1) << c.dx;
        // `placed` and the sound are settled at the release, but the piece still has to slide.
        // After the wait, one dropped at 29 must stand at 0, not where it was let go.
        Wait(0.2f);
        if (c.placed)
            EXPECT_EQ(At(0), (Vector2{0, 0})) << c.dx;
        else // pushed aside to the right, wholly on the screen
            EXPECT_TRUE(At(0).x > 0 && Pipe(0).piece->GetBounds().right <= 1024) << c.dx;
        // An accepted piece writes its id, here 1, into the cell; a refused one leaves it at -1.
        EXPECT_EQ(kit.Occupancy()[0][0], c.placed ? 1 : -1) << c.dx;
        EXPECT_FALSE(kit.IsBusy());
        // Each round hosts a fresh puzzle, so the current one has to be taken down first.
        Unhost();
    }
}

TEST_F(FirstAidTest, OverhangingOrBlockedDropsAreRefusedWithTheSound)
{
    // The 9 blocks column 1, row 0. At (234, 0) the two-cell piece would need columns 2 and 3, but
    // the board ends at column 2; at (0, 0) its second cell falls on the blocked column 1.
    const struct {
        const char* name;
        std::size_t piece;
        Vector2 to;
    } cases[] = {{"overhangs the right edge", 1, {234, 0}},
                 {"covers a blocked cell", 0, {117, 0}},
                 {"covers a blocked cell with its second cell", 1, {0, 0}}};
    for (const auto& c : cases) {
        auto& kit = Enter(Board({-1, -1, 9, -1, -1, -1}));
        const int refusals = PlayCount(kRefused);
        DragTo(c.piece, c.to);
        EXPECT_FALSE(Pipe(c.piece).placed) << c.name;
        EXPECT_EQ(PlayCount(kRefused) - refusals, 1) << c.name;
        // A refused drop must leave the blocking value as it was and not write or clear the cell.
        EXPECT_EQ(kit.Occupancy()[1][0], 9) << c.name;
        Unhost();
    }
}

TEST_F(FirstAidTest, ARefusedPieceGoesToTheNearerSideOnTheScreenOrStaysOutsideTheBand)
{
    // x decides the side: 0 goes right, -0.5 goes left. From 380 to 512 on either side a piece
    // already lies clear of the kit and stays, so nothing starts and the kit is not busy; at 600
    // it is brought back. For a pushed piece only the side of `target` is compared, for a resting
    // one the exact position.
    const struct {
        float x, y;
        Vector2 target;
        bool busy;
    } cases[] = {
        {0, 0, {512, 0}, true},           {-0.5f, 0, {-512, 0}, true},   {380, 0, {380, 0}, false},
        {-380, 100, {-380, 100}, false},  {512, 200, {512, 200}, false}, {600, 250, {512, 200}, true},
        {-600, -400, {-512, -300}, true},
    };
    for (const auto& c : cases) {
        auto& kit = Enter(Board());
        // The piece is set down by hand and the aside target given the same point, so
        // MovePieceAside is tested without a drag or a drop check before it.
        Pipe(0).piece->SetPositionXY(c.x, c.y);
        kit.SetAsideTarget({c.x, c.y});
        kit.MovePieceAside(kit.RecordOrder()[0]);
        EXPECT_EQ(kit.IsBusy(), c.busy) << c.x << "," << c.y;
        Wait(0.2f);
        if (c.busy) {
            // Pushed towards the target's side and kept wholly on the screen.
            EXPECT_EQ(At(0).x > 0, c.target.x > 0) << c.x << "," << c.y;
            const Core::Rect bounds = Pipe(0).piece->GetBounds();
            EXPECT_TRUE(bounds.left >= 0 && bounds.right <= 1024 && bounds.top >= 0 && bounds.bottom <= 768)
                << c.x << "," << c.y;
        } else {
            EXPECT_EQ(At(0), c.target) << c.x << "," << c.y;
        }
        EXPECT_FALSE(kit.IsBusy());
        Unhost();
    }
}

TEST_F(FirstAidTest, TheLastPieceWinsATenthOfASecondAfterTheTick)
{
    auto& kit = Enter(Board());
    // The two-cell piece takes columns 1 and 2 of row 1, which leaves (0, 0) free for the other
    // one.
    DragTo(1, {117, 117});
    Wait(0.2f);
    ASSERT_TRUE(Pipe(1).placed);
    EXPECT_FALSE(kit.IsSolved());
    DragTo(0, {0, 0});
    EXPECT_EQ(PlayCount(kTick), 2);
    // The last tick has sounded, yet the win is still pending; 0.12 seconds is just enough to pass
    // the delay of a tenth.
    EXPECT_FALSE(kit.IsSolved());
    Wait(0.12f);
    EXPECT_TRUE(kit.IsSolved());
    EXPECT_TRUE(kit.HasWinBanner());
    // The solved mark is in the profile as soon as the puzzle is won, without leaving through the
    // exit.
    EXPECT_EQ(ProfileState().firstaidfitpuzzleLevels[0].solved, 1);
}

TEST_F(FirstAidTest, PickingAPlacedPieceFreesItsCellsAndAPressWhileCarryingPicksNothing)
{
    // A placed piece is recorded in three places that must agree: its id 5 in the cells it covers
    // (index 0 and 2, so columns 0 and 1 of row 0), its `placed` mark and its position.
    FirstAidLevelState level = Board({5, -1, 5, -1, -1, -1});
    level.pieces[1].placed = 1;
    level.pieces[1].x = 0;
    level.pieces[1].y = 0;
    auto& kit = Enter(level);
    Press(kOrigin + At(1));
    ASSERT_EQ(kit.Dragged(), kit.RecordOrder()[1]);
    EXPECT_EQ(kit.Occupancy()[0][0], -1);
    EXPECT_EQ(kit.Occupancy()[1][0], -1);
    // The picked piece moves to the end of the draw order, above the others, while its index in
    // the record's order stays 1.
    EXPECT_EQ(kit.DrawOrder().back(), kit.RecordOrder()[1]);
    // The other piece lies under the pointer now; a second press does not swap the carried piece.
    Move(kOrigin + At(0));
    Press(kOrigin + At(0));
    EXPECT_EQ(kit.Dragged(), kit.RecordOrder()[1]);
}

TEST_F(FirstAidTest, ExitSavesPiecesAndBoardAndResetRestoresTheNewGamesLevel)
{
    auto& kit = Enter(Board());
    DragTo(0, {117, 117});
    Wait(0.2f);
    // Reset must undo the placement completely: the mark, the position and the occupied cell. The
    // same drop afterwards shows that the freed cell can be used again.
    kit.Reset();
    EXPECT_FALSE(Pipe(0).placed);
    EXPECT_EQ(At(0), (Vector2{430, 0}));
    EXPECT_EQ(kit.Occupancy()[1][1], -1);
    DragTo(0, {117, 117});
    Wait(0.2f);
    // Leaving through the exit button writes the pieces and the board back to the profile, which
    // is read next.
    Click(ExitButtonAt());
    const FirstAidLevelState& saved = ProfileState().firstaidfitpuzzleLevels[0];
    EXPECT_EQ(saved.pieces[0].placed, 1);
    EXPECT_EQ(saved.pieces[0].x, 117);
    EXPECT_EQ(saved.pieces[0].y, 117);
    // The piece stands in column 1, row 1, so its id 1 is at index 1 * 2 + 1 = 3.
    EXPECT_EQ(saved.cells, (std::vector<std::int32_t>{-1, -1, -1, 1, -1, -1}));
    EXPECT_EQ(saved.solved, 0);
}

TEST_F(FirstAidTest, AnUnusableRecordGivesWayToTheNewGamesLevel)
{
    // Each case spoils one field of a good level, so a rejection can only come from that field.
    // Dropping one board cell leaves 5 where 3 columns by 2 rows need 6.
    const struct {
        const char* name;
        void (*spoil)(FirstAidLevelState&);
    } cases[] = {
        {"a cell number of 16", [](FirstAidLevelState& l) { l.pieces[0].cells = {16}; }},
        {"a negative cell number", [](FirstAidLevelState& l) { l.pieces[0].cells = {-1}; }},
        {"an unknown piece", [](FirstAidLevelState& l) { l.pieces[0].name = "FirstAidFitPipe9"; }},
        {"too few board cells", [](FirstAidLevelState& l) { l.cells.pop_back(); }},
        {"a negative size", [](FirstAidLevelState& l) { l.columns = -3; }},
    };
    for (const auto& c : cases) {
        FirstAidLevelState bad = Board();
        c.spoil(bad);
        // The profile gets the spoilt record and the new game a good one. Enter is not used
        // because it takes a single level, and here the two must differ.
        ProfileState().firstaidfitpuzzleLevels = {bad};
        NewGameState().firstaidfitpuzzleLevels = {Board()};
        Record("firstaidfitpuzzle").level = 0;
        auto& kit = dynamic_cast<CFirstAidFitPuzzleCore&>(Host("firstaidfitpuzzle"));
        EXPECT_EQ(kit.RecordOrder().size(), 2u) << c.name;
        // The record in the profile is itself replaced, not just passed over: in the unknown piece
        // case this name was FirstAidFitPipe9 before hosting.
        EXPECT_EQ(ProfileState().firstaidfitpuzzleLevels[0].pieces[0].name, "FirstAidFitPipe1") << c.name;
        // With no usable record at all, the frame only, busy.
        Unhost();
        ProfileState().firstaidfitpuzzleLevels = {bad};
        NewGameState().firstaidfitpuzzleLevels = {bad};
        auto& none = dynamic_cast<CFirstAidFitPuzzleCore&>(Host("firstaidfitpuzzle"));
        EXPECT_TRUE(none.RecordOrder().empty()) << c.name;
        EXPECT_TRUE(none.IsBusy()) << c.name;
        Unhost();
    }
}

// Solves the level of KitLevels with a single drag; the wait covers the slide and the delay before
// the win. The cast holds because the checklist fixture derives from FirstAidTest.
void SolveKit(MinigameChecklist& test)
{
    auto& kit = static_cast<FirstAidTest&>(test);
    kit.DragTo(0, {0, 0});
    kit.Wait(0.2f);
}

// Drops the two-cell piece, so that placing the one left wins the puzzle.
void KitLevels(MinigameChecklist& test)
{
    FirstAidLevelState level = Board();
    level.pieces.pop_back();
    test.Levels(&GameStateRecord::firstaidfitpuzzleLevels, {level});
}

std::string KitArrangement(MinigameChecklist& test)
{
    auto& kit = static_cast<FirstAidTest&>(test);
    std::string text;
    for (const auto& pipe : kit.Kit().RecordOrder())
        text += std::to_string(pipe->placed) + "@" + std::to_string(pipe->piece->GetPosition().x) + ";";
    return text;
}

// Joins the kit's fixture with the row parameter, so that the callbacks above can cast the test
// back to FirstAidTest and use DragTo and Kit.
class FirstAidChecklistRow : public FirstAidTest, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(FirstAidChecklistRow, Passes) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(FirstAid, FirstAidChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "firstaidfitpuzzle",
                                                        .solve = SolveKit,
                                                        .arrangement = KitArrangement,
                                                        .entryRemark = "firstaidfitpuzzle_hint_0",
                                                        .levels = KitLevels}));

} // namespace
