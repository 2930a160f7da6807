// The matchstick puzzle: picking, carrying (the sliding grab, the turn towards the nearest empty
// slot, the freeze while the board fades), dropping (own slot, another slot, the 40-pixel reach),
// the figure, the reset after two moves, the disabled exit, the skip and the record check.
#include "game/minigames/MatchstickPuzzleCore.h"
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

// Half of pi, the angle in radians of a lying stick. A standing one has angle 0.
constexpr float kQuarter = 1.5707964f;
const char kPuzzleMoveSound[] = "minigames\\puzzle_move";

MatchstickLevelState Board(std::vector<MatchstickPlacement> placements)
{
    // A placement is a slot number and a direction. A negative direction puts the stick in a lying
    // slot (H, group 0), a positive one in a standing slot (V, group 1), so {7, -1} is H7 and {6,
    // 1} is V6. The order in the list becomes the stick's index.
    MatchstickLevelState level;
    level.placements = std::move(placements);
    return level;
}

// The centre square's bottom (H7) and right side (V6) stand, H3 lies on the figure's open corner.
MatchstickLevelState OneMoveFromTheFigure() { return Board({{7, -1}, {6, 1}, {3, -1}}); }
// As above with V1 also standing: moving H3 alone never makes the figure.
MatchstickLevelState TwoMovesFromTheFigure() { return Board({{7, -1}, {6, 1}, {3, -1}, {1, 1}}); }

Vector2 SlotOnScreen(std::int32_t group, std::int32_t k)
{
    // The last two arguments shift the board. They are zero here because the screen origin is
    // added outside.
    return kOrigin + CMatchstickPuzzleCore::SlotPosition(group, k, 0, 0);
}

class MatchstickTest : public MinigameChecklist {
public:
    CMatchstickPuzzleCore& Sticks() { return dynamic_cast<CMatchstickPuzzleCore&>(*Core()); }

    CMatchstickPuzzleCore& Enter(const MatchstickLevelState& level, std::vector<MatchstickLevelState> fresh = {})
    {
        // The old puzzle is left first, so that it cannot save its board over the levels put in
        // below.
        Unhost();
        Levels(&GameStateRecord::matchstickpuzzleLevels, {level});
        if (!fresh.empty()) NewGameState().matchstickpuzzleLevels = std::move(fresh);
        Record("matchstickpuzzle").level = 0;
        Record("matchstickpuzzle").skipSeconds = 0;
        Host("matchstickpuzzle");
        // The board ignores input for about 0.6 s after entry, and this wait leaves that time
        // behind.
        Wait(0.9f);
        if (Core()->FrameAnim()) Core()->FrameAnim()->SetAlpha(1); // the host shows it once the remark closes
        return Sticks();
    }
    // Drags the stick lying in a slot to a point and lets the flight end.
    void DragStick(Vector2 from, Vector2 to)
    {
        Drag(from, to, 8);
        // A dropped stick flies to its slot, and occupancy and position are checked after that
        // flight.
        Wait(0.3f);
    }
    std::string Layout()
    {
        // One character per slot, group 0 before group 1: the index of the stick lying there or a
        // dot. One digit is enough, as these boards have fewer than ten sticks.
        std::string text;
        for (const auto& group : Sticks().Occupancy())
            for (std::int32_t v : group)
                text += v >= 0 ? std::to_string(v) : ".";
        return text;
    }
};

TEST(MatchstickGeometry, TheSlotsLieOnTheEdgesOfNineSquares)
{
    const std::tuple<std::int32_t, std::int32_t, Vector2> rows[] = {
        {0, 0, {-140, -260}}, {0, 4, {0, -120}},  {0, 7, {0, 20}},   {0, 11, {140, 160}},
        {1, 0, {-210, -190}}, {1, 5, {-70, -50}}, {1, 6, {70, -50}}, {1, 11, {210, 90}}};
    for (auto [group, k, at] : rows) {
        const Vector2 p = CMatchstickPuzzleCore::SlotPosition(group, k, 0, 0);
        EXPECT_EQ(p.x, at.x) << group << " " << k;
        EXPECT_EQ(p.y, at.y) << group << " " << k;
    }
    const Vector2 moved = CMatchstickPuzzleCore::SlotPosition(0, 0, 10, 20);
    // The offset is simply added to the slot: -140 + 10 and -260 + 20.
    EXPECT_EQ(moved.x, -130);
    EXPECT_EQ(moved.y, -240);
}

TEST_F(MatchstickTest, TheBoardIsBuiltFromTheRecordWithTheExitDisabled)
{
    CMatchstickPuzzleCore& core = Enter(OneMoveFromTheFigure());
    EXPECT_EQ(core.SlotMarkers().size(), 24u);
    // Stick 2 is in H3 (character 3), stick 0 in H7 (character 7) and stick 1 in V6 (character 12
    // + 6 = 18).
    EXPECT_EQ(Layout(), "...2...0..........1.....");
    ASSERT_EQ(core.Sticks().size(), 3u);
    EXPECT_FLOAT_EQ(core.Sticks()[0]->stick->GetAngle(), kQuarter);
    EXPECT_EQ(core.Sticks()[0]->stick->GetLayer(), core.BaseLayer() + 5);
    EXPECT_EQ(core.Sticks()[0]->shadow->GetLayer(), core.BaseLayer() + 4);
    // The shadow lies one layer under its stick, four pixels to the left and three pixels down.
    EXPECT_EQ(core.Sticks()[0]->shadow->GetPosition().x, core.Sticks()[0]->stick->GetPosition().x - 4);
    EXPECT_EQ(core.Sticks()[0]->shadow->GetPosition().y, core.Sticks()[0]->stick->GetPosition().y + 3);
    EXPECT_FALSE(core.ExitButton()->IsEnabled());
}

TEST_F(MatchstickTest, TheBoardWaitsAMomentAtEntry)
{
    // Enter would wait this pause away, so the puzzle is hosted directly. The board becomes free
    // between 0.55 s and 0.65 s.
    Unhost();
    Levels(&GameStateRecord::matchstickpuzzleLevels, {OneMoveFromTheFigure()});
    CMiniGameCoreBase& core = Host("matchstickpuzzle");
    EXPECT_TRUE(core.IsBusy());
    Wait(0.55f);
    EXPECT_TRUE(core.IsBusy());
    Wait(0.1f);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(MatchstickTest, HoverEnlargesOneStick)
{
    CMatchstickPuzzleCore& core = Enter(OneMoveFromTheFigure());
    Move(SlotOnScreen(0, 3));
    Wait(0.3f);
    // H3 is the third placement, so its stick has index 2. It grows over a short time, hence the
    // wait before the scale is read.
    EXPECT_EQ(core.Hovered(), 2);
    EXPECT_FLOAT_EQ(core.Sticks()[2]->stick->GetScale().x, 1.1f);
    // The outermost slots are 210 pixels from the origin across and 260 up, so no stick is under
    // this point.
    Move({kOrigin.x + 400, kOrigin.y + 300});
    Wait(0.3f);
    EXPECT_EQ(core.Hovered(), -1);
    EXPECT_FLOAT_EQ(core.Sticks()[2]->stick->GetScale().x, 1.0f);
}

TEST_F(MatchstickTest, ItsOwnSlotIsNoMoveAnotherIs)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    // While a stick is carried its own slot counts as a target too. Landing there brings it back
    // to the middle without counting a move, and the sound is still played twice for the whole
    // drag.
    DragStick(SlotOnScreen(0, 3), SlotOnScreen(0, 3) + Vector2{10, 10});
    EXPECT_EQ(core.Moves(), 0);
    EXPECT_EQ(core.Occupancy()[0][3], 2);
    EXPECT_EQ(PlayCount(kPuzzleMoveSound), 2);
    DragStick(SlotOnScreen(0, 3), SlotOnScreen(0, 0));
    EXPECT_EQ(core.Moves(), 1);
    EXPECT_EQ(core.Occupancy()[0][0], 2);
    // The slot left behind must be freed, otherwise it could not take a stick again.
    EXPECT_EQ(core.Occupancy()[0][3], CMatchstickPuzzleCore::kEmpty);
    EXPECT_FLOAT_EQ(core.Sticks()[2]->stick->GetAngle(), kQuarter);
    EXPECT_EQ(core.Sticks()[2]->stick->GetPosition().x, CMatchstickPuzzleCore::SlotPosition(0, 0, 0, 0).x);
    EXPECT_TRUE(core.Sticks()[2]->shadow->IsVisible());
    EXPECT_FALSE(core.IsSolved());
}

TEST_F(MatchstickTest, ExactlyFortyPixelsFromTheNearestEmptySlotGoesBack)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    // Slot H0 lies at (-140, -260); 40 px to its left nothing else is in reach.
    DragStick(SlotOnScreen(0, 3), SlotOnScreen(0, 0) - Vector2{40, 0});
    EXPECT_EQ(core.Moves(), 0);
    EXPECT_EQ(core.Occupancy()[0][3], 2);
    EXPECT_EQ(core.Sticks()[2]->stick->GetPosition().y, CMatchstickPuzzleCore::SlotPosition(0, 3, 0, 0).y);
    DragStick(SlotOnScreen(0, 3), SlotOnScreen(0, 0) - Vector2{39.5f, 0});
    EXPECT_EQ(core.Moves(), 1);
}

// Carried near a vertical slot a lying stick turns down to 0 at 3 rad/s, and back near a lying slot.
TEST_F(MatchstickTest, ACarriedStickTurnsTowardsTheNearestEmptySlot)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    const Vector2 from = SlotOnScreen(0, 3);
    Move(from);
    Press(from);
    Move(SlotOnScreen(1, 0));
    const float before = core.Sticks()[2]->stick->GetAngle();
    // At 3 rad/s a wait of 0.2 s turns the stick by 0.6 rad, which is what the next check expects.
    Wait(0.2f);
    EXPECT_NEAR(core.Sticks()[2]->stick->GetAngle(), before - 0.6f, 1e-3f);
    // A full quarter turn takes 1.571 / 3, about 0.52 s. The 0.7 s waited so far are enough, and
    // the angle must stop exactly at 0 without overshooting.
    Wait(0.5f);
    EXPECT_FLOAT_EQ(core.Sticks()[2]->stick->GetAngle(), 0.0f);
    Move(SlotOnScreen(0, 0));
    Wait(0.6f);
    EXPECT_FLOAT_EQ(core.Sticks()[2]->stick->GetAngle(), kQuarter);
    Move(SlotOnScreen(1, 0));
    Wait(0.6f);
    Release(SlotOnScreen(1, 0));
    Wait(0.3f);
    // The landing changes the stick's group as well. It came from a lying slot and now belongs to
    // a standing one.
    EXPECT_EQ(core.Sticks()[2]->group, 1);
    EXPECT_EQ(core.Occupancy()[1][0], 2);
    EXPECT_FLOAT_EQ(core.Sticks()[2]->stick->GetAngle(), 0.0f);
}

TEST_F(MatchstickTest, AStickOfDirectionMinusTwoTurnsTowardsMinusPi)
{
    CMatchstickPuzzleCore& core = Enter(Board({{7, -1}, {6, 1}, {3, -2}, {1, 1}}));
    Move(SlotOnScreen(0, 3));
    Press(SlotOnScreen(0, 3));
    Move(SlotOnScreen(1, 0));
    Wait(1.0f);
    // Directions with the same sign share a slot group but not the angles they turn to. Near a
    // standing slot this stick ends at minus pi, where one of direction -1 ends at 0.
    EXPECT_FLOAT_EQ(core.Sticks()[2]->stick->GetAngle(), -kQuarter - kQuarter);
    Release(SlotOnScreen(1, 0));
}

TEST_F(MatchstickTest, TheGrabOffsetSlidesAwayAtAHundredPixelsASecond)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    // The stick is grabbed 30 pixels right of its middle and half a pixel above it. The offset
    // keeps it from jumping to the pointer and then shrinks while it is carried.
    const Vector2 at = SlotOnScreen(0, 3) + Vector2{30, -0.5f};
    Move(at);
    Press(at);
    // The press already runs one frame, so one frame's share of the slide is gone from x. An
    // offset within one pixel is left alone, which is why y keeps its -0.5.
    EXPECT_FLOAT_EQ(core.GrabOffset().x, 30.0f - 100 * kFrame);
    EXPECT_FLOAT_EQ(core.GrabOffset().y, -0.5f);
    // In 0.35 s the slide could cover 35 pixels, more than the 30 there were, so x must have come
    // to rest within one pixel of zero.
    Wait(0.35f);
    EXPECT_LE(std::fabs(core.GrabOffset().x), 1.0f);
    EXPECT_FLOAT_EQ(core.GrabOffset().y, -0.5f);
    Release(at);
}

TEST_F(MatchstickTest, AHeldStickFreezesWhileTheBoardFades)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    Move(SlotOnScreen(0, 3));
    Press(SlotOnScreen(0, 3));
    const Vector2 held = core.Sticks()[2]->stick->GetPosition();
    // The stick stays in hand during the fade but does not follow the pointer, so its x must not
    // change although the pointer moves to H0.
    core.SetAlpha(0.5f);
    Move(SlotOnScreen(0, 0));
    Wait(0.2f);
    EXPECT_EQ(core.Sticks()[2]->stick->GetPosition().x, held.x);
    core.SetAlpha(1.0f);
    Wait(kFrame);
    // Once the board is opaque again, one frame brings the stick to the pointer. It was grabbed at
    // its middle, so there is no offset and its x equals that of H0.
    EXPECT_EQ(core.Sticks()[2]->stick->GetPosition().x, CMatchstickPuzzleCore::SlotPosition(0, 0, 0, 0).x);
    Release(SlotOnScreen(0, 0));
}

TEST_F(MatchstickTest, APressWhileAStickIsCarriedPicksNothing)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    Move(SlotOnScreen(0, 3));
    Press(SlotOnScreen(0, 3));
    ASSERT_TRUE(core.Held());
    // Stick 0 lies in H7, right under the pointer. The press there must end the carrying and not
    // pick up this other stick as well.
    Move(SlotOnScreen(0, 7));
    Press(SlotOnScreen(0, 7)); // the stick is dropped (nowhere in reach: back), none is picked
    EXPECT_FALSE(core.Held());
    Release(SlotOnScreen(0, 7));
    Wait(0.5f);
    EXPECT_FALSE(core.Held());
    EXPECT_EQ(core.Occupancy()[0][3], 2);
    EXPECT_EQ(core.Occupancy()[0][7], 0);
    // Stick 0 is still on the resting layer, a further sign that it was not picked up.
    EXPECT_EQ(core.Sticks()[0]->stick->GetLayer(), core.BaseLayer() + 5);
}

TEST_F(MatchstickTest, TheSecondUnsuccessfulDropResetsTheBoardHalfASecondAfterLanding)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    const std::string start = Layout();
    DragStick(SlotOnScreen(0, 3), SlotOnScreen(0, 0));
    // Both drops land in empty slots and miss the figure, so they use up the two moves that the
    // board allows.
    DragStick(SlotOnScreen(0, 0), SlotOnScreen(0, 2));
    EXPECT_EQ(core.Moves(), 2);
    EXPECT_NE(Layout(), start);
    // The drag has already waited 0.3 s after the drop. At 0.4 s the moved layout is still there,
    // and at 0.6 s the start layout must be back, which leaves time for the flight and the half
    // second after it.
    Wait(0.1f);
    EXPECT_NE(Layout(), start);
    Wait(0.2f);
    EXPECT_EQ(Layout(), start);
    EXPECT_EQ(core.Moves(), 0);
    // The reset rebuilds the board, and the count shows that the slot markers are not doubled by
    // it.
    EXPECT_EQ(core.SlotMarkers().size(), 24u);
    EXPECT_FALSE(core.IsSolved());
}

TEST_F(MatchstickTest, ASolvingSecondDropWins)
{
    CMatchstickPuzzleCore& core = Enter(TwoMovesFromTheFigure());
    // With H3 moved away V1 still spoils the figure, so this is an ordinary first move. Taking V1
    // to V0 then completes it.
    DragStick(SlotOnScreen(0, 3), SlotOnScreen(0, 0));
    EXPECT_FALSE(core.IsSolved());
    DragStick(SlotOnScreen(1, 1), SlotOnScreen(1, 0));
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    // Long enough for the reset after two moves to have come. Stick 3 must still lie in V0,
    // because the win takes precedence.
    Wait(0.6f);
    EXPECT_EQ(core.Occupancy()[1][0], 3); // no reset after the win
}

TEST_F(MatchstickTest, EveryOrientationOfTheFigureWins)
{
    // Per figure: the two sides that stand and the stick that closes the open corner (to be moved).
    const std::vector<MatchstickLevelState> boards = {
        Board({{7, -1}, {6, 1}, {3, -1}}), Board({{7, -1}, {5, 1}, {5, -1}}), Board({{4, -1}, {6, 1}, {6, -1}}),
        Board({{4, -1}, {5, 1}, {8, -1}})};
    // The lying slot to be emptied on each board, in the same order as the boards above.
    const std::int32_t moving[] = {3, 5, 6, 8};
    for (std::size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE(i);
        CMatchstickPuzzleCore& core = Enter(boards[i]);
        // Before the drag the closing stick is still there, so the figure must not count yet. This
        // shows that the drag itself brings the win.
        EXPECT_FALSE(core.IsFigureSolved());
        DragStick(SlotOnScreen(0, moving[i]), SlotOnScreen(0, moving[i] == 0 ? 1 : 0));
        EXPECT_TRUE(core.IsSolved());
    }
}

TEST_F(MatchstickTest, TheSkipLeavesTheLevelUnsolved)
{
    Enter(OneMoveFromTheFigure());
    Click(SkipButtonAt());
    // The finish is reported right at the click here, with no delay to wait out.
    EXPECT_EQ(Finishes(), std::vector<int>{1});
    EXPECT_EQ(ProfileState().matchstickpuzzleLevels.at(0).solved, 0);
}

TEST_F(MatchstickTest, ALayoutThatCannotBeShownIsTakenFromTheNewGame)
{
    // In order: no stick at all, a slot beyond the last number 11, a negative slot, directions 3
    // and 0, which name no placement, and two sticks in slot V4 that differ only in direction.
    const std::vector<MatchstickLevelState> bad = {Board({}),       Board({{12, -1}}), Board({{-1, 1}}),
                                                   Board({{2, 3}}), Board({{2, 0}}),   Board({{4, 1}, {4, 2}})};
    for (const auto& level : bad) {
        CMatchstickPuzzleCore& core = Enter(level, {OneMoveFromTheFigure()});
        // None of the bad layouts has three sticks, so the count shows that the new game's board
        // was used.
        EXPECT_EQ(core.Sticks().size(), 3u);
    }
    // The same slot number in the two groups is no clash (a level of two sticks: a saved layout
    // with another count than its level's is reset).
    EXPECT_EQ(Enter(Board({{4, 1}, {4, -1}}), {Board({{4, 1}, {2, 1}})}).Sticks().size(), 2u);
    // If the new game has no usable layout either, the board stays empty and busy and takes no
    // input.
    Enter(Board({}), {Board({})});
    EXPECT_TRUE(Sticks().IsBusy());
    EXPECT_TRUE(Sticks().Sticks().empty());
}

class MatchstickChecklistRow : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(MatchstickChecklistRow, Passes) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Matchstick, MatchstickChecklistRow,
    ::testing::Values(ChecklistRow{
        .key = "matchstickpuzzle",
        .solve =
            [](MinigameChecklist& test) {
                // Taking the stick out of H3 opens the figure's corner, so this one drag wins. The
                // wait lets the flight to H0 end first.
                test.Drag(SlotOnScreen(0, 3), SlotOnScreen(0, 0), 8);
                test.Wait(0.3f);
            },
        .arrangement =
            [](MinigameChecklist& test) {
                std::string text;
                // Gives the same text as the fixture's Layout, built again here because this test
                // class is not derived from that fixture.
                for (const auto& group : dynamic_cast<CMatchstickPuzzleCore&>(*test.Core()).Occupancy())
                    for (std::int32_t v : group)
                        text += v >= 0 ? std::to_string(v) : ".";
                return text;
            },
        .entryRemark = "matchstickpuzzle_entry",
        .levels =
            [](MinigameChecklist& test) {
                test.Levels(&GameStateRecord::matchstickpuzzleLevels, {OneMoveFromTheFigure()});
            },
        .busyAtEntry = true,
        .exitEnabled = false,
        .markSolved = [](MinigameChecklist& test) { test.ProfileState().matchstickpuzzleLevels.at(0).solved = 1; }}),
    [](const auto&) { return std::string("matchstickpuzzle"); });

} // namespace
