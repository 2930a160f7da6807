// Finding the counterfeit: picking stacks, the drop rules, the answer cup, the reset, the balance's
// weighings and glint, saving, validation, the demo level and the checklist.
#include "families/minigames/CounterfeitDoorPieces.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "game/minigames/FindTheCounterfeitCore.h"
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
using Core_ = CFindTheCounterfeitCore;

// Pan and cup positions are relative to the middle of the board, so kOrigin has to be added before
// they can serve as a mouse position. kMeasureAt is already a screen point, (514, 127), and goes
// to Click unchanged.
const Vector2 kLeftPan{-199, -127};
const Vector2 kRightPan{184, -117};
const Vector2 kCupPlace{-247, 109};
const Vector2 kMeasureAt{512 + 2, 384 - 257};

// Table places: coin count and position, the rest empty (the pans too unless given).
struct PlaceSpec {
    int count, x, y;
};
FindTheCounterfeitLevelState Level(const std::vector<PlaceSpec>& table, int left = 0, int right = 0)
{
    FindTheCounterfeitLevelState level;
    // Fourteen places: 0 to 11 lie on the table, 12 is the left pan and 13 the right one. The
    // table list may hold at most twelve entries; a thirteenth would fall on the left pan and a
    // fifteenth would write past the end.
    level.placeStates.assign(14, {});
    for (std::size_t p = 0; p < table.size(); ++p)
        level.placeStates[p] = {table[p].count, table[p].x, table[p].y};
    // Only the pans' counts are given. Their positions do not come from this record: the first
    // test finds them at kLeftPan and kRightPan all the same.
    level.placeStates[12].coinCount = left;
    level.placeStates[13].coinCount = right;
    return level;
}
// Twelve single coins in two rows of six across the table.
FindTheCounterfeitLevelState Singles()
{
    // The row at y 120 becomes places 0 to 5 and the row at 190 places 6 to 11; the test of the
    // wrong answer relies on this order when it checks the heights after a reset.
    std::vector<PlaceSpec> table;
    for (int y : {120, 190})
        for (int x : {-120, -40, 40, 120, 200, 280})
            table.push_back({1, x, y});
    return Level(table);
}

class CounterfeitChecklist : public MinigameChecklist {
public:
    // Returns the hosted core, while Scales() on that core returns the balance's animation, hence
    // calls such as Scales().Scales(). The cast throws if another minigame is hosted.
    Core_& Scales() { return dynamic_cast<Core_&>(*Core()); }
    // Index 0 is the bottom coin of a stack. Neither index is checked, so the place must hold more
    // than i coins.
    Core_::Coin CoinOn(int p, int i = 0)
    {
        return Scales().Places()[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
    }
    std::vector<int> Counts()
    {
        // In the order of the places, so entries 12 and 13 are the pans.
        std::vector<int> counts;
        for (const auto& stack : Scales().Places())
            counts.push_back(static_cast<int>(stack.size()));
        return counts;
    }

    // Picks coin i of place p (pressed low on it, below the coins above) and releases it with its
    // position at `to`.
    void DragTo(int p, int i, Vector2 to, float settle = 0.6f)
    {
        // Coins higher in a stack lie 4 pixels further up each, so a press 15 pixels below the
        // coin's position hits this coin and not one resting on it.
        const Vector2 at = kOrigin + CoinOn(p, i)->Position() + Vector2{0, 15};
        Move(at);
        Press(at);
        // A fatal check inside a helper leaves the helper only. The calling test goes on, so a
        // failed pick also shows up in its later checks.
        ASSERT_TRUE(Scales().Dragging());
        // The offsets exist only once the press has lifted the coins. The front one belongs to the
        // picked coin and is the pointer's distance from its position; adding it makes the coin,
        // not the pointer, end at the wanted spot.
        const Vector2 pointer = kOrigin + to + Scales().DragOffsets().front();
        Move((at + pointer) * 0.5f);
        Move(pointer);
        Release(pointer);
        // The default lets the landing finish. A caller that wants to look at the coins in flight
        // passes a shorter time or 0.
        Wait(settle);
    }
    void Measure() { Click(kMeasureAt); }
    // The angle is 0 at rest and negative when the left end is down.
    float Beam()
    {
        CScalesAnim::Part beam;
        Scales().Scales()->GetShoulder(beam);
        return beam->GetAngle();
    }
    // Places a genuine and the counterfeit in the cup order: returns the place of the counterfeit.
    int PlaceOfCounterfeit()
    {
        // Compares the objects themselves, not the weights. The result is -1 when the counterfeit
        // lies on no place, as after it has gone into the cup, so it must not be used as an index
        // unchecked.
        const auto fake = Scales().FindCounterfeit();
        for (std::size_t p = 0; p < Scales().Places().size(); ++p)
            for (const auto& coin : Scales().Places()[p])
                if (coin.Get() == fake.Get()) return static_cast<int>(p);
        return -1;
    }
    // Gives one entry per place, such as "1@-120,120 " for a table place and "0 " for an empty
    // pan. Positions are cut to whole numbers the way saving cuts them, so a board reads the same
    // before it is saved and after it is loaded. Pans show their count alone because they do not
    // move.
    std::string Board()
    {
        std::string text;
        for (std::size_t p = 0; p < Scales().Places().size(); ++p) {
            text += std::to_string(Scales().Places()[p].size());
            if (p < 12) {
                text += '@';
                text += std::to_string(static_cast<int>(Scales().PlacePositions()[p].x));
                text += ',';
                text += std::to_string(static_cast<int>(Scales().PlacePositions()[p].y));
            }
            text += ' ';
        }
        return text;
    }

    // The record has to be in place before Host, which builds the core from it. The returned
    // reference holds until Unhost; after hosting again, fetch the core anew through Scales().
    Core_& Enter(const FindTheCounterfeitLevelState& level)
    {
        Levels(&GameStateRecord::findthecounterfeitLevels, {level});
        Record("findthecounterfeit").level = 0;
        Host("findthecounterfeit");
        Wait(0.9f);
        // Sets the frame to full opacity directly, so the tests do not depend on how far it has
        // faded in after the wait.
        Core()->FrameAnim()->SetAlpha(1);
        return Scales();
    }
};

// Adds nothing but a suite name. The helpers sit in the base class because CounterfeitChecklistRow
// needs them too, and googletest wants a single fixture class per suite.
class Counterfeit : public CounterfeitChecklist {};

TEST_F(Counterfeit, TheBoardHasItsStacksThePansAndOneCounterfeit)
{
    Core_& core = Enter(Level({{5, 0, 150}, {7, 200, 150}}));
    EXPECT_EQ(Counts(), (std::vector<int>{5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(core.PlacePositions()[12].x, kLeftPan.x);
    EXPECT_FLOAT_EQ(core.PlacePositions()[13].y, kRightPan.y);
    for (int i = 0; i < 5; ++i) {
        // Each coin lies exactly 4 pixels above the one below it, but sideways it may be up to 5
        // pixels off the stack's position. Tests that need exact distances therefore set the
        // coins' positions themselves.
        EXPECT_FLOAT_EQ(CoinOn(0, i)->Position().y, 150 - 4.0f * i);
        EXPECT_NEAR(CoinOn(0, i)->Position().x, 0, 5);
        EXPECT_EQ(CoinOn(0, i)->sprite->GetLayer(), core.BaseLayer() + 1 + i);
    }
    // Layers do not run on from place 0's five coins, which would give 8 here. With one layer per
    // coin, place 1 starts at 11, ten above place 0, and its third coin gets 13.
    EXPECT_EQ(CoinOn(1, 2)->sprite->GetLayer(), core.BaseLayer() + 13);
    ASSERT_TRUE(core.FindCounterfeit());
    EXPECT_NE(core.FindCounterfeit()->weight, 20);
    int fakes = 0;
    // A genuine coin weighs 20. The counterfeit may be lighter or heavier, so it is recognised by
    // any other weight.
    for (const auto& stack : core.Places())
        for (const auto& coin : stack)
            fakes += coin->weight != 20 ? 1 : 0;
    EXPECT_EQ(fakes, 1);
    EXPECT_EQ(core.WeighingsLeft(), 3);
}

// Picking a coin takes those above it along: coins 1 to 4 of the stack move and coin 0 stays. The
// drop point is out of reach of both stacks, so the four found a new one in place 2, the first
// empty place, in their old order and with a single pick sound for the lot.
TEST_F(Counterfeit, TheSecondOfFiveCoinsLiftsFourThatLandAsAStack)
{
    Core_& core = Enter(Level({{5, 0, 150}, {7, 250, 200}}));
    const auto picked = CoinOn(0, 1);
    const int before = PlayCount("minigames\\coin_move_2");
    DragTo(0, 1, {-100, 120});
    EXPECT_EQ(PlayCount("minigames\\coin_move_2") - before, 1);
    EXPECT_EQ(Counts()[0], 1);
    ASSERT_EQ(Counts()[2], 4);
    EXPECT_EQ(CoinOn(2, 0).Get(), picked.Get());
    EXPECT_FLOAT_EQ(core.PlacePositions()[2].x, -100);
    for (int j = 0; j < 4; ++j)
        EXPECT_FLOAT_EQ(CoinOn(2, j)->Position().y, 120 - 4.0f * j);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(Counterfeit, ADropJoinsTheFirstTopInReachAndAnEmptyPanButNoEmptyTablePlace)
{
    const struct {
        const char* name;
        Vector2 to;
        std::vector<int> counts; // places 0..3 and the left pan
    } cases[] = {
        // Place 1's top lies at (0, 146), place 2's at (60, 146): both in reach of (30, 146).
        {"two tops in reach", {30, 146}, {1, 2, 1, 0, 0}},
        {"an empty pan", kLeftPan + Vector2{0, 49}, {1, 1, 1, 0, 1}},
        // Place 3 is empty at (-100, 100): a new stack is founded there, at the drop point.
        {"an empty table place", {-100, 100}, {1, 1, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The carried coin is the top one of place 0, which keeps the other. The eight coins of
        // place 4 bring the board to the twelve a level needs and lie away from the three drop
        // points.
        Enter(Level({{2, 250, 200}, {1, 0, 150}, {1, 60, 150}, {0, -100, 100}, {8, 250, 120}}));
        DragTo(0, 1, c.to);
        const std::vector<int> counts = Counts();
        // Place 1 wins over place 2 although both are 30 pixels away, so on a tie the lower index
        // takes the coin. The drop at the pan lies at y -78, far above the table area, so only the
        // pan can have accepted it.
        EXPECT_EQ((std::vector<int>{counts[0], counts[1], counts[2], counts[3], counts[12]}), c.counts);
        Unhost();
    }
}

// The edges of the area belong to it: x -135 and 305, y 95 and 210 still found a stack, one pixel
// further does not. A resting coin blocks everything nearer than 50 pixels. The drop at (0, 199)
// is too far from the top of place 0 to join it, yet only 49 from its bottom coin, so the carried
// coin goes back.
TEST_F(Counterfeit, ANewStackNeedsTheTableAreaAndRoomFromRestingCoins)
{
    const struct {
        Vector2 to;
        bool founds;
    } cases[] = {
        {{-135, 95}, true},
        {{305, 210}, true},
        {{-136, 150}, false},
        {{100, 211}, false},
        // The bottom coin of place 0 rests at (0, 150), its top coin at (0, 146).
        {{0, 150 + 49}, false},
        {{0, 150 + 50}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        // Place 1 lies far above the table, so its ten coins cannot block a drop on the table.
        Core_& core = Enter(Level({{2, 0, 150}, {10, 200, -300}}));
        // Removes the sideways scatter of the laid out coins. A few pixels would be enough to blur
        // the difference between 49 and 50.
        CoinOn(0, 0)->sprite->SetPosition({0, 150});
        CoinOn(0, 1)->sprite->SetPosition({0, 146});
        DragTo(1, 9, c.to);
        EXPECT_EQ(Counts()[2], c.founds ? 1 : 0);
        // A refused coin returns to the stack it came from, which then has its ten coins again.
        EXPECT_EQ(Counts()[1], c.founds ? 9 : 10);
        if (c.founds) {
            EXPECT_FLOAT_EQ(core.PlacePositions()[2].x, c.to.x);
        }
        Unhost();
    }
}

TEST_F(Counterfeit, OnlyOneCoinCloserThan60PixelsToTheCupAnswers)
{
    const struct {
        Vector2 to;
        int coins;
        bool answers;
    } cases[] = {
        {kCupPlace + Vector2{60, 0}, 1, false}, {kCupPlace + Vector2{59.5f, 0}, 1, true}, {kCupPlace, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << " with " << c.coins);
        Core_& core = Enter(Level({{c.coins, 0, 150}, {12 - c.coins, 200, 150}}));
        // The counterfeit may have been drawn into this stack. With every weight here at 20 an
        // accepted answer is sure to be a wrong one, and its sound tells whether the cup took the
        // coin.
        for (auto& coin : core.Places()[0])
            coin->weight = 20;
        const int wrong = PlayCount("Use an inventory object incorrectly");
        // The check comes while a wrong coin is still flying back, before the level starts over.
        DragTo(0, 0, c.to, 0.2f);
        EXPECT_EQ(PlayCount("Use an inventory object incorrectly") - wrong, c.answers ? 1 : 0);
        Unhost();
    }
}

TEST_F(Counterfeit, AGenuineAnswerFliesBackAndStartsOver)
{
    Core_& core = Enter(Singles());
    // Without any odd weight on the board each coin is a wrong answer, and a counterfeit found
    // later must come from a new draw.
    for (auto& stack : core.Places())
        for (auto& coin : stack)
            coin->weight = 20;
    const Vector2 home = CoinOn(5)->Position();
    DragTo(5, 0, kCupPlace, 0);
    EXPECT_EQ(PlayCount("Use an inventory object incorrectly"), 1);
    EXPECT_TRUE(core.IsBusy());
    Wait(0.3f);
    EXPECT_FLOAT_EQ(CoinOn(5)->Position().x, home.x);
    const int landed = PlayCount("minigames\\Coin_move");
    EXPECT_EQ(Counts()[5], 1);
    // The flight back takes 0.3 s and the reset follows about 0.05 s later; the two extra frames
    // let it run.
    Wait(0.05f + 2 * kFrame);
    // The answered coin has landed (and the first coin of the Reset, which has no way to go).
    EXPECT_GE(PlayCount("minigames\\Coin_move") - landed, 1);
    // Reset: the coins laid out as the level began, one on each table place, a new counterfeit
    // among them, three weighings.
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(Counts()[static_cast<std::size_t>(p)], 1) << p;
    EXPECT_EQ(core.WeighingsLeft(), 3);
    ASSERT_TRUE(core.FindCounterfeit());
    // Laying out the coins blocks input for about 0.05 * 10 + 0.5 = 1.0 s. The board is still busy
    // after 0.9 s and free after 1.1 s.
    Wait(0.05f * 10 + 0.5f - 0.1f);
    EXPECT_TRUE(core.IsBusy());
    Wait(0.2f);
    EXPECT_FALSE(core.IsBusy());
    for (int p = 0; p < 12; ++p)
        EXPECT_FLOAT_EQ(CoinOn(p)->Position().y, p < 6 ? 120.0f : 190.0f) << p;
}

TEST_F(Counterfeit, TheCounterfeitInTheCupWinsAndElevenCoinsAreSaved)
{
    Core_& core = Enter(Singles());
    const int p = PlaceOfCounterfeit();
    ASSERT_GE(p, 0);
    DragTo(p, 0, kCupPlace);
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_TRUE(core.IsBusy());
    EXPECT_FLOAT_EQ(core.Answered()->Position().x, kCupPlace.x);
    int saved = 0;
    for (const auto& place : ProfileState().findthecounterfeitLevels[0].placeStates)
        saved += place.coinCount;
    // The answered coin belongs to no place any more; the core holds it in Answered(). A solved
    // level is thus saved with eleven coins and must load that way, while the same count in an
    // unsolved record is refused.
    EXPECT_EQ(saved, 11);
    // The solved level shows that board and ignores presses.
    Unhost();
    Record("findthecounterfeit").level = 0;
    Host("findthecounterfeit");
    Wait(0.9f);
    EXPECT_TRUE(Scales().IsBusy());
    const int picks = PlayCount("minigames\\coin_move_2");
    // The place the counterfeit came from is now empty and has no coin to aim at, so another one
    // is clicked when that was place 0.
    Click(kOrigin + CoinOn(p == 0 ? 1 : 0)->Position());
    EXPECT_EQ(PlayCount("minigames\\coin_move_2"), picks);
}

TEST_F(Counterfeit, SavedPositionsAreTruncatedAndReEntryDrawsAgain)
{
    Core_& core = Enter(Singles());
    // Truncation goes towards zero: -3.9 is saved as -3, where rounding down would give -4.
    core.SetPlacePosition(1, {12.7f, -3.9f});
    // A used up weighing is not carried over; every entry below starts with three again.
    core.SetWeighingsLeft(1);
    Click(ExitButtonAt());
    const auto& saved = ProfileState().findthecounterfeitLevels[0].placeStates;
    EXPECT_EQ(saved[1].x, 12);
    EXPECT_EQ(saved[1].y, -3);
    // Each entry draws the counterfeit anew: over a few entries it changes place.
    std::vector<int> seen;
    for (int entry = 0; entry < 6; ++entry) {
        Unhost();
        Record("findthecounterfeit").level = 0;
        Host("findthecounterfeit");
        EXPECT_EQ(Scales().WeighingsLeft(), 3);
        seen.push_back(PlaceOfCounterfeit());
    }
    // If each of the twelve coins is equally likely, six equal draws in a row happen about once in
    // 12^5, or 250,000, runs.
    EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), 6);
}

TEST_F(Counterfeit, EmptyPansNudgeAndUseAWeighing)
{
    Core_& core = Enter(Singles());
    Measure();
    // The click waits out the button's delay: the nudge has started.
    EXPECT_TRUE(core.IsBusy());
    // The nudge swings the beam to the positive side, the opposite of a tilt to the left. It costs
    // a weighing although nothing lies on the pans.
    EXPECT_GT(Beam(), 0);
    Wait(0.27f);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(core.WeighingsLeft(), 2);
    EXPECT_NEAR(Beam(), 0, 1e-6);
    CScalesAnim::Part cup;
    core.Scales()->GetLeftCup(cup);
    // The cup's picture rests 8 pixels right of and 2 below the point where the coins of that pan
    // lie, so the two must not be mixed up.
    EXPECT_NEAR(cup->GetPosition().x, -191, 1e-3);
    EXPECT_NEAR(cup->GetPosition().y, -125, 1e-3);
}

TEST_F(Counterfeit, ATiltTakes26SecondsAndRealignsThePans)
{
    Core_& core = Enter(Level({{10, 0, 150}}, 1, 1));
    // Both weights are set because the draw may have put the counterfeit anywhere. Left 21 against
    // right 20 is sure to bring the left end down.
    core.Places()[12][0]->weight = 21;
    core.Places()[13][0]->weight = 20;
    // Moves the coins off the middle of their pans, so that the end of the test can tell whether
    // the weighing has put them back exactly.
    core.Places()[12][0]->sprite->SetPosition(kLeftPan + Vector2{3, 0});
    core.Places()[13][0]->sprite->SetPosition(kRightPan + Vector2{-4, 0});
    // Measure() would let an unknown part of the weighing pass while it waits for the button.
    // Pressing by hand and stepping single frames finds the moment the balance starts, which the
    // times below are counted from.
    const Vector2 press = kMeasureAt;
    Move(press);
    Press(press);
    Release(press);
    // The button's click comes a moment after the release; count from there.
    for (int i = 0; i < 60 && !core.IsBusy(); ++i)
        Wait(kFrame);
    ASSERT_TRUE(core.IsBusy());
    Wait(0.8f);
    EXPECT_NEAR(Beam(), -core.TiltAngle(), 1e-4); // the left end down
    // y grows downwards, so the heavy pan's coin gains the shift and the light one's loses it. The
    // coins have to follow the cups.
    EXPECT_NEAR(core.Places()[12][0]->Position().y, kLeftPan.y + core.CupShiftY(), 0.2);
    EXPECT_NEAR(core.Places()[13][0]->Position().y, kRightPan.y - core.CupShiftY(), 0.2);
    // Counted from the start this is 2.55 s, still busy; the next wait reaches 2.65 s and finds
    // the balance free.
    Wait(1.75f);
    EXPECT_TRUE(core.IsBusy());
    Wait(0.1f);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(core.WeighingsLeft(), 2);
    EXPECT_FLOAT_EQ(core.Places()[12][0]->Position().x, kLeftPan.x);
    EXPECT_FLOAT_EQ(core.Places()[13][0]->Position().y, kRightPan.y);
}

TEST_F(Counterfeit, WhileTheBalanceMovesCoinsAndTheButtonAreDead)
{
    for (const bool tilt : {true, false}) {
        SCOPED_TRACE(tilt ? "tilt" : "nudge");
        Core_& core = Enter(Level({{10, 0, 150}}, 1, 1));
        // 21 against 20 gives the long tilt, 20 against 20 the short nudge. Both must block input
        // in the same way.
        core.Places()[12][0]->weight = tilt ? 21 : 20;
        core.Places()[13][0]->weight = 20;
        Measure();
        ASSERT_TRUE(core.IsBusy());
        // One frame each: even the short nudge is still running.
        const int picks = PlayCount("minigames\\coin_move_2");
        const Vector2 coin = kOrigin + CoinOn(0, 9)->Position() + Vector2{0, 15};
        Press(coin);
        EXPECT_FALSE(core.Dragging());
        Release(coin);
        EXPECT_EQ(PlayCount("minigames\\coin_move_2"), picks);
        ASSERT_TRUE(core.IsBusy());
        // Calls the handler past the button, so the handler itself has to refuse. Had it started a
        // second weighing, one would be left below instead of two.
        core.OnMeasure(nullptr, kMeasureAt, Core::Input::Key{});
        Wait(2.7f);
        EXPECT_FALSE(core.IsBusy());
        EXPECT_EQ(core.WeighingsLeft(), 2);
        EXPECT_EQ(Counts()[0], 10);
        Unhost();
    }
}

TEST_F(Counterfeit, TheThirdReturnStartsTheGlintAndTheButtonThenDoesNothing)
{
    Core_& core = Enter(Level({{10, 0, 150}}, 1, 1));
    core.Places()[12][0]->weight = 19;
    Measure();
    Wait(2.6f);
    Measure();
    Wait(2.6f);
    Measure();
    // A weighing is counted when the beam has come back, not when the button is pressed: 1.7 s
    // after the third click one is still left, and 0.15 s later none is.
    Wait(1.7f);
    EXPECT_EQ(core.WeighingsLeft(), 1);
    EXPECT_FALSE(core.Glint());
    Wait(0.15f);
    EXPECT_EQ(core.WeighingsLeft(), 0);
    // Without the particle file the glint is left out and the answer is due all the same.
    const bool loaded = !MP_Manager::GetInstance().FindEmitterByName("Blik").IsNull();
    EXPECT_EQ(static_cast<bool>(core.Glint()), loaded);
    Wait(1.0f);
    EXPECT_FALSE(core.IsBusy());
    // With no weighing left the press must not even start a nudge, hence the checks for a free
    // board and a level beam.
    Measure();
    EXPECT_FALSE(core.IsBusy());
    EXPECT_NEAR(Beam(), 0, 1e-6);
    // Reset allows three weighings again.
    Click(ResetButtonAt());
    EXPECT_EQ(core.WeighingsLeft(), 3);
    if (core.Glint()) {
        EXPECT_EQ(core.Glint()->GetState(), MP_Emitter::Interrupted);
    }
}

TEST_F(Counterfeit, AnUnusableRecordGivesWayToTheNewGamesLevel)
{
    // Changes one thing in a valid level and returns the copy, so each case is refused for what
    // its name says.
    const auto with = [](auto change) {
        FindTheCounterfeitLevelState level = Singles();
        change(level);
        return level;
    };
    const struct {
        const char* name;
        FindTheCounterfeitLevelState level;
    } cases[] = {
        {"13 places", with([](FindTheCounterfeitLevelState& l) { l.placeStates.pop_back(); })},
        {"no coin", with([](FindTheCounterfeitLevelState& l) {
             for (auto& place : l.placeStates)
                 place.coinCount = 0;
         })},
        {"eleven coins", with([](FindTheCounterfeitLevelState& l) { l.placeStates[0].coinCount = 0; })},
        {"a negative count", with([](FindTheCounterfeitLevelState& l) {
             l.placeStates[0].coinCount = -1;
             l.placeStates[1].coinCount = 2;
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first half pairs a bad saved record with a good new game level, which the puzzle
        // then uses. Enter() is of no use here because it takes a single level.
        NewGameState().findthecounterfeitLevels = {Singles()};
        ProfileState().findthecounterfeitLevels = {c.level};
        Record("findthecounterfeit").level = 0;
        Host("findthecounterfeit");
        EXPECT_FALSE(Core()->IsBusy());
        EXPECT_EQ(Scales().Places().size(), 14u);
        Unhost(); // it saves into its record
        NewGameState().findthecounterfeitLevels = {c.level};
        // The saved record has to be spoilt again, since the first half's save has replaced it.
        // With neither level usable the core has no places and stays busy, so it takes no input.
        ProfileState().findthecounterfeitLevels = {c.level};
        Host("findthecounterfeit");
        EXPECT_TRUE(Core()->IsBusy());
        EXPECT_TRUE(Scales().Places().empty());
        Unhost();
    }
}

// The demo level: one coin on each pan, a weighing, then the counterfeit into the cup.
void SolveByWeighing(MinigameChecklist& test)
{
    // The cast is unchecked: this may run only in fixtures derived from CounterfeitChecklist.
    auto& t = static_cast<CounterfeitChecklist&>(test);
    const int fake = t.PlaceOfCounterfeit();
    // Picks two genuine coins among the first four places, which must hold one coin each. A
    // counterfeit on 0 gives places 1 and 2, one on 2 gives 0 and 3, and one elsewhere 0 and 2.
    const int a = fake == 0 ? 1 : 0, b = fake == 2 ? 3 : 2;
    t.DragTo(a, 0, kLeftPan + Vector2{0, 10});
    t.DragTo(b, 0, kRightPan + Vector2{0, 10});
    t.Measure();
    t.Wait(2.7f);
    const int p = t.PlaceOfCounterfeit();
    // Takes the top coin, so that one coin alone is lifted; the cup does not accept a stack as an
    // answer.
    t.DragTo(p, static_cast<int>(t.Scales().Places()[static_cast<std::size_t>(p)].size()) - 1, kCupPlace);
}

TEST_F(Counterfeit, TheDemoLevelIsSolvedAfterAWeighing)
{
    ASSERT_TRUE(UseDemoContent());
    const std::vector<FindTheCounterfeitLevelState> levels = NewGameState().findthecounterfeitLevels;
    ASSERT_EQ(levels.size(), 1u);
    Core_& core = Enter(levels[0]);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    SolveByWeighing(*this);
    EXPECT_EQ(core.WeighingsLeft(), 2);
    EXPECT_TRUE(core.IsSolved());
    Wait(0.9f);
    Click(WinExitButtonAt());
    // The second click must not finish the puzzle again: the list below holds one entry.
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

std::string CounterfeitBoard(MinigameChecklist& test) { return static_cast<CounterfeitChecklist&>(test).Board(); }

void CounterfeitLevels(MinigameChecklist& test)
{
    // SolveByWeighing needs single coins on the first four places, and this level has them.
    test.Levels(&GameStateRecord::findthecounterfeitLevels, {Singles()});
}

class CounterfeitChecklistRow : public CounterfeitChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(CounterfeitChecklistRow, Passes) { RunChecklist(GetParam()); }

// The shared checklist knows nothing of coins. It plays the puzzle through these functions, which
// cast the fixture back to CounterfeitChecklist.
INSTANTIATE_TEST_SUITE_P(Counterfeit, CounterfeitChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "findthecounterfeit",
                                                        .solve = SolveByWeighing,
                                                        .arrangement = CounterfeitBoard,
                                                        .entryRemark = "findthecounterfeit_entry",
                                                        .levels = CounterfeitLevels}));

} // namespace
