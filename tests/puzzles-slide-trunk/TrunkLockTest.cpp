// The trunk lock: the disc facing the pointer, lifts and put-downs, the win, the locked start and
// the arriving coins, reset, skip, saving and the record check.
#include "anims/controls/Anchors.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Plays the trunk lock, a ring of ten coin places around a disc that turns to the pointer, lifts
// the coins of two neighbouring places and puts them down elsewhere. Enter hosts a core on one
// level, ClickPair aims at a pair and waits out the flights, and Places() turns the ring into a
// string to compare. Two geometry tests fix the angles and positions that the aiming helpers build
// on. The rest cover the win, the locked start, reset, skip, saving and the record check, and the
// shared checklist closes the suite.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::int32_t kNone = CTrunkLockPuzzleCore::kNoCoin;
const char kCoinSound[] = "minigames\\coin_move_2";

// Coins by place (their kind, or -1 for a free place); the disc spots empty.
TrunkLockPuzzleLevelState TrunkLevel(std::vector<int> kinds, std::uint8_t arrived = 1)
{
    // Entries 0 to 9 stand for the ring's places and 10 and 11 for the disc's two spots, so all
    // twelve must exist even when empty. Kinds beyond the given list stay free, and a list longer
    // than ten would name places that do not exist.
    TrunkLockPuzzleLevelState level;
    level.coinStates.assign(12, {.place = kNone});
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k] >= 0)
            level.coinStates[k] = {.place = static_cast<std::int32_t>(k), .kind = static_cast<std::uint8_t>(kinds[k])};
    // With 0 the level is locked until the start text brings its coins.
    level.coinsArrived = arrived;
    return level;
}

// Scales a position from the centre to a length of 200. The centre itself must not be passed, as
// its length of 0 would be divided by.
Vector2 Outwards(const Vector2& at) { return kOrigin + at * (200.0f / std::hypot(at.x, at.y)); }

// The screen point 200 pixels out towards the middle of pair i.
Vector2 TowardsPair(std::int32_t i)
{
    // Neighbouring places are 36 degrees apart, so the middle of pair 2, places 2 and 1, lies 54
    // degrees round from the top.
    const auto [a, b] = CTrunkLockPuzzleCore::Pair(i);
    return Outwards((CTrunkLockPuzzleCore::PlacePosition(a) + CTrunkLockPuzzleCore::PlacePosition(b)) * 0.5f);
}

class TrunkLock : public MinigameChecklist {
public:
    // Throws std::bad_cast when the hosted core is another puzzle, so a wrong setup fails at once.
    CTrunkLockPuzzleCore& Trunk() { return dynamic_cast<CTrunkLockPuzzleCore&>(*Core()); }
    TrunkLockPuzzleLevelState& Saved() { return ProfileState().trunklockpuzzleLevels.at(0); }

    // Unhost must run before the level is installed, or the closing core would write over it. The
    // level number and skip time come before Host so that the new core starts from them.
    CTrunkLockPuzzleCore& Enter(const TrunkLockPuzzleLevelState& level)
    {
        Unhost(); // the old core saves its board when it closes
        Levels(&GameStateRecord::trunklockpuzzleLevels, {level});
        Record("trunklockpuzzle").level = 0;
        Record("trunklockpuzzle").skipSeconds = 0;
        Host("trunklockpuzzle");
        Wait(0.9f);
        // The host shows the frame once the entry remark has closed; until then no click is a move.
        if (Trunk().FrameAnim()) Trunk().FrameAnim()->SetAlpha(1);
        return Trunk();
    }
    // Points at pair i and clicks there, then lets the 0.15 s flights end.
    void ClickPair(std::int32_t i)
    {
        Click(TowardsPair(i));
        Wait(0.2f);
    }
    // Gives one character for each place, the coin's kind or a dot. With one-digit kinds, a
    // character's position in the string is the place number.
    std::string Places()
    {
        std::string text;
        for (const auto& coin : Trunk().Places())
            text += coin ? std::to_string(coin->kind) : ".";
        return text;
    }
    // HasWinBanner() answers yes or no, so the children are counted to notice a second banner.
    int Banners()
    {
        int count = 0;
        for (const auto& child : Trunk().GetChildren())
            count += dynamic_cast<Anims::CWinAnimation*>(child.Get()) ? 1 : 0;
        return count;
    }
};

TEST(TrunkLockGeometry, TheDiscFacesThePointer)
{
    // Angles run clockwise from the top within one turn: right is pi / 2, and left is 3 pi / 2,
    // not -pi / 2. The 9 passed as the last angle must not come back, as none of these points is
    // the centre.
    const std::pair<Vector2, float> rows[] = {
        {{30, 0}, kPi / 2}, {{0, -30}, 0}, {{-30, 0}, 3 * kPi / 2}, {{0, 30}, kPi}, {{20, -20}, kPi / 4}};
    for (const auto& [offset, angle] : rows)
        EXPECT_NEAR(CTrunkLockPuzzleCore::FacingAngle(offset, 9), angle, 1e-5f);
    EXPECT_EQ(CTrunkLockPuzzleCore::FacingAngle({0, 0}, 1.25f), 1.25f); // the centre keeps the last angle
}

TEST(TrunkLockGeometry, ThePlacesLieOnTheRingFromTheTop)
{
    // Radius 145 in steps of 36 degrees, running left from the top: place 1 is at -145 sin 36 =
    // -85.23 and -145 cos 36 = -117.31.
    const std::pair<std::int32_t, Vector2> rows[] = {
        {0, {0, -145}}, {1, {-85.23f, -117.31f}}, {3, {-137.90f, 44.81f}}, {5, {0, 145}}, {8, {137.90f, -44.81f}}};
    for (const auto& [k, at] : rows) {
        EXPECT_NEAR(CTrunkLockPuzzleCore::PlacePosition(k).x, at.x, 0.01f) << k;
        EXPECT_NEAR(CTrunkLockPuzzleCore::PlacePosition(k).y, at.y, 0.01f) << k;
    }
    // Pair i is place i and the one before it. Pair 10 wraps round to places 0 and 9, so pairs
    // count from 1 to 10.
    EXPECT_EQ(CTrunkLockPuzzleCore::Pair(1), (std::array<std::int32_t, 2>{1, 0}));
    EXPECT_EQ(CTrunkLockPuzzleCore::Pair(10), (std::array<std::int32_t, 2>{0, 9}));
}

TEST_F(TrunkLock, ALiftCarriesThePairAndAPutDownNeedsThePlacesOfThePresentCoinsFree)
{
    // Coins lie in places 0, 1, 2 and 8, which gives a full pair to lift and taken places to
    // refuse.
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({0, 1, 0, -1, -1, -1, -1, -1, 1, -1}));
    EXPECT_EQ(core.Back()->GetLayer(), core.BaseLayer() + 8);
    EXPECT_EQ(core.Coins().front()->picture->GetLayer(), core.BaseLayer() + 10);
    ClickPair(2); // places 2 and 1 onto the first and second spot
    EXPECT_TRUE(core.Carrying());
    EXPECT_EQ(Places(), "0.......1.");
    ASSERT_TRUE(core.Carried()[0] && core.Carried()[1]);
    EXPECT_EQ(core.Carried()[0]->kind, 0);
    EXPECT_EQ(core.Carried()[1]->kind, 1);
    // One sound for the lift, although two coins move; the put-down below adds one more.
    EXPECT_EQ(PlayCount(kCoinSound), 1);
    ClickPair(1); // places 1 (free) and 0 (taken): refused, silent
    EXPECT_EQ(PlayCount(kCoinSound), 1);
    EXPECT_TRUE(core.Carrying());
    ClickPair(6); // places 6 and 5
    EXPECT_EQ(PlayCount(kCoinSound), 2);
    EXPECT_FALSE(core.Carrying());
    // The first spot's coin, kind 0, goes to place 6 and the second's, kind 1, to place 5, keeping
    // the order of the pair.
    EXPECT_EQ(Places(), "0....10.1.");
    EXPECT_NEAR(core.Places()[6]->Position().x, CTrunkLockPuzzleCore::PlacePosition(6).x, 0.01f);
    // One coin: only its spot fills, and only its own place must be free.
    ClickPair(7); // places 7 (free) and 6
    // Place 7 is empty, so the first spot stays empty and the coin from place 6 rides on the
    // second.
    EXPECT_FALSE(core.Carried()[0]);
    ASSERT_TRUE(core.Carried()[1]);
    ClickPair(9); // places 9 and 8: the coin's place, 8, is taken
    EXPECT_TRUE(core.Carrying());
    ClickPair(8); // places 8 (taken, but no coin goes there) and 7
    EXPECT_FALSE(core.Carrying());
    // The coin on the second spot goes to the second place of pair 8, which is place 7.
    EXPECT_EQ(Places(), "0....1.01.");
}

TEST_F(TrunkLock, AClickInAGapOrOffTheBandDoesNothing)
{
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({0, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
    // Place 1 belongs to both pairs, so its direction falls between them and picks neither.
    Click(Outwards(CTrunkLockPuzzleCore::PlacePosition(1))); // between pairs 1 and 2
    Wait(0.2f);
    EXPECT_FALSE(core.Carrying());
    EXPECT_EQ(PlayCount(kCoinSound), 0);
    // Turns the disc to a pair that can be lifted, so the refusals below come from the pressed
    // point alone. The last press, on the pair itself, proves it.
    Move(TowardsPair(2));
    // Off the band, and inside it but off the board's plate.
    for (float y : {100.0f, 668.0f, 100.5f}) {
        core.OnPress({512, y}, {});
        EXPECT_FALSE(core.Lifting()) << y;
    }
    core.OnPress(TowardsPair(2), {});
    EXPECT_TRUE(core.Lifting());
}

TEST_F(TrunkLock, ClicksDuringTheLiftFlightsAreRefused)
{
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({0, 1, 0, 1, -1, -1, -1, -1, -1, -1}));
    Move(TowardsPair(2));
    Press(TowardsPair(2));
    EXPECT_TRUE(core.Lifting());
    Release(TowardsPair(2));
    Move(TowardsPair(4));
    Press(TowardsPair(4)); // would lift places 4 and 3 over the flying pair
    // Outlasts the 0.15 s flight. Place 3 still has its coin, so the second press was dropped and
    // not kept for later.
    Wait(0.2f);
    EXPECT_FALSE(core.Lifting());
    EXPECT_TRUE(core.Carrying());
    EXPECT_EQ(PlayCount(kCoinSound), 1);
    EXPECT_EQ(Places(), "0..1......");
}

TEST_F(TrunkLock, CarriedCoinsTurnWithTheDiscAndKeepItsAngleWhenPutDown)
{
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({0, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
    Move(TowardsPair(2));
    Press(TowardsPair(2));
    const float a = core.DiscAngle();
    // The disc's angle counts from the top and atan2 from the right, so the expected values carry
    // a fixed offset. std::remainder folds the difference into -pi to pi, so directions a full
    // turn apart count as equal.
    auto angleIs = [&core](float expected) {
        const Vector2 at = core.Carried()[0]->Position();
        return std::fabs(std::remainder(std::atan2(at.y, at.x) - expected, 2 * kPi)) < 1e-3f;
    };
    // The lifted coin arrives on its spot at 135 degrees before the mouth ...
    bool arrived = false;
    // Steps one frame at a time, at most 30, because the arrival position shows while the lift is
    // still running and is gone a frame after carrying begins. A single longer wait would miss it.
    for (int i = 0; i < 30 && !core.Carrying(); ++i) {
        Wait(1.0f / 60);
        arrived = arrived || (!core.Carrying() && angleIs(a - 3 * kPi / 4));
    }
    ASSERT_TRUE(core.Carrying());
    EXPECT_TRUE(arrived);
    // ... and held on the disc the next frame it moves to 140 degrees.
    Wait(1.0f / 60);
    EXPECT_TRUE(angleIs(a - 2.443461f));
    EXPECT_NEAR(core.Carried()[0]->picture->GetAngle(), a, 1e-5f);
    Move(TowardsPair(6));
    // Read before the click, which lands on the same point and so leaves the disc's angle as it
    // is.
    const float putAngle = core.DiscAngle();
    ClickPair(6);
    EXPECT_NEAR(core.Places()[6]->picture->GetAngle(), putAngle, 1e-5f);
    Move(TowardsPair(8));
    // The disc has turned to pair 8 meanwhile; a coin that has been put down no longer follows it.
    EXPECT_NEAR(core.Places()[6]->picture->GetAngle(), putAngle, 1e-5f);
}

TEST_F(TrunkLock, TheLevelIsWonWhenBothGroupsHoldOneKind)
{
    // The first row shows that places 0 and 5 may be empty, and the second that the two sides may
    // hold different kinds. The third fails on the gap in place 4, the fourth on the odd coin in
    // place 2.
    const std::pair<std::vector<int>, bool> rows[] = {{{-1, 1, 1, 1, 1, -1, 1, 1, 1, 1}, true},
                                                      {{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, true},
                                                      {{1, 1, 1, 1, -1, 0, 1, 1, 1, 1}, false},
                                                      {{1, 1, 0, 1, 1, 0, 1, 1, 1, 1}, false}};
    for (const auto& [kinds, won] : rows) {
        Enter(TrunkLevel(kinds));
        EXPECT_EQ(Trunk().IsBoardSolved(), won);
    }
}

TEST_F(TrunkLock, ATwoCoinWinningPutDownWinsOnceWithOneBanner)
{
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({1, 1, 1, 1, 1, -1, 1, 1, -1, 1}));
    // Carries two coins of kind 1 so that both land in the winning move. They fill places 9 and 8,
    // which completes 6 to 9.
    ClickPair(10); // places 0 and 9
    ClickPair(9);  // into 9 and 8
    EXPECT_EQ(Saved().solved, 1);
    // Two coins land in this move, yet the win must be handled once.
    EXPECT_EQ(Banners(), 1);
    EXPECT_TRUE(core.IsBusy());
    ClickPair(9);
    EXPECT_FALSE(core.Carrying());
}

TEST_F(TrunkLock, ALockedLevelWaitsForTheFourCoinsOfTheStartText)
{
    // Five coins of kind 0, with places 1 to 4 left free for the four that arrive.
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({0, -1, -1, -1, -1, 0, 0, 0, 0, -1}, 0));
    EXPECT_TRUE(core.IsBusy());
    EXPECT_FLOAT_EQ(core.SkipSeconds(), -40);
    EXPECT_FALSE(core.SkipButton()->IsEnabled());
    EXPECT_FALSE(core.ResetButton()->IsEnabled());
    EXPECT_EQ(core.ResetSpot()->GetAlpha(), 1);
    ClickPair(1);
    EXPECT_FALSE(core.Lifting());
    core.OnSkipButton(core.SkipButton(), {}, {});
    EXPECT_FALSE(core.HasWinBanner());

    EXPECT_FALSE(core.OnStart(""));
    EXPECT_TRUE(core.OnStart("devdone"));
    Wait(0.8f);
    EXPECT_EQ(Saved().coinsArrived, 1);
    EXPECT_FLOAT_EQ(Record("trunklockpuzzle").skipSeconds, 40);
    EXPECT_EQ(core.Coins().size(), 9u);
    // By 0.8 s the new coins already count as lying in places 1 to 4, while the board stays busy
    // until their flight is over.
    EXPECT_EQ(Places(), "011110000.");
    EXPECT_TRUE(core.IsBusy());
    Wait(0.8f);
    EXPECT_FALSE(core.IsBusy());
    // The four coins arrive with a single sound.
    EXPECT_EQ(PlayCount(kCoinSound), 1);
    EXPECT_NEAR(core.Places()[1]->Position().x, CTrunkLockPuzzleCore::PlacePosition(1).x, 0.01f);
    EXPECT_FLOAT_EQ(core.Places()[1]->picture->GetScale().x, 1);
    EXPECT_FALSE(core.OnStart("devdone")); // the coins are there
}

TEST_F(TrunkLock, ResetBringsTheNewGameLevelBackWithTheFourCoins)
{
    TrunkLockPuzzleLevelState fresh = TrunkLevel({0, -1, 0, -1, 0, -1, 0, 0, 0, -1}, 0);
    Levels(&GameStateRecord::trunklockpuzzleLevels, {fresh});
    // The profile differs from the new-game level, so the result shows which of the two Reset
    // starts from.
    ProfileState().trunklockpuzzleLevels = {TrunkLevel({-1, 1, 1, 1, 1, -1, 0, 0, 0, 1})};
    Record("trunklockpuzzle").level = 0;
    Host("trunklockpuzzle");
    Wait(0.9f);
    CTrunkLockPuzzleCore& core = Trunk();
    // Taken as a baseline because the entry may already have made this remark; Reset must add
    // exactly one.
    const int remarks = Recorder().Count(ISpy::PlayerRemark, "trunklockpuzzle_entry");
    core.Reset();
    EXPECT_EQ(Recorder().Count(ISpy::PlayerRemark, "trunklockpuzzle_entry"), remarks + 1);
    // The new-game level has kind 0 in places 0, 2, 4 and 6, and after the reset these hold kind
    // 1. The four coins take the place of those there, so the total stays at six.
    EXPECT_EQ(Places(), "1.1.1.100.");
    EXPECT_EQ(Saved().coinsArrived, 1);
    EXPECT_EQ(core.Coins().size(), 6u);
    // The frame, the back, the places' sockets and lights, and the coins.
    EXPECT_EQ(core.GetChildCount(), 1u + 1u + 2 * CTrunkLockPuzzleCore::kPlaces + 6u);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(TrunkLock, AChargedSkipWinsWithoutSolving)
{
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({0, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
    core.OnSkipButton(core.SkipButton(), {}, {});
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_EQ(Saved().solved, 0);
    // The skip still saves the board as it lies, with its three coins.
    EXPECT_EQ(Saved().coinCount, 3);
}

TEST_F(TrunkLock, CoinsLeftOnTheDiscComeBackCarried)
{
    CTrunkLockPuzzleCore& core = Enter(TrunkLevel({0, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
    ClickPair(2);
    core.SaveState();
    // Entries 10 and 11 keep the disc's first and second spot, marked as places -1 and -2. The
    // lifted coins' old entries are cleared, or a coin would come back twice.
    EXPECT_EQ(Saved().coinStates[10].place, -1);
    EXPECT_EQ(Saved().coinStates[10].kind, 0);
    EXPECT_EQ(Saved().coinStates[11].place, -2);
    EXPECT_EQ(Saved().coinStates[11].kind, 1);
    EXPECT_EQ(Saved().coinStates[1].place, kNone);
    // A copy, because Saved() refers into the profile record, which closing the core writes to.
    const TrunkLockPuzzleLevelState kept = Saved();
    Unhost();
    ProfileState().trunklockpuzzleLevels = {kept};
    Host("trunklockpuzzle");
    EXPECT_TRUE(Trunk().Carrying());
    EXPECT_EQ(Trunk().Carried()[1]->kind, 1);
}

TEST_F(TrunkLock, ARecordItCannotLayOutIsReplacedByTheNewGameLevel)
{
    // Three coins in places 0 to 2. Entry 3 is free, and the last three faults use it to add a
    // fourth coin.
    const TrunkLockPuzzleLevelState good = TrunkLevel({0, 1, 0, -1, -1, -1, -1, -1, -1, -1});
    std::vector<TrunkLockPuzzleLevelState> bad(4, good);
    bad[0].coinStates.pop_back();    // eleven entries
    bad[1].coinStates[3].place = 10; // no such place
    bad[2].coinStates[3].place = -3; // no such spot
    bad[3].coinStates[3].place = 0;  // place 0 twice
    for (std::size_t i = 0; i < bad.size(); ++i) {
        Levels(&GameStateRecord::trunklockpuzzleLevels, {good});
        ProfileState().trunklockpuzzleLevels = {bad[i]};
        Record("trunklockpuzzle").level = 0;
        Host("trunklockpuzzle");
        // Three coins mean that the faulty fourth is gone with its record; the size check below
        // covers the record that was an entry short.
        EXPECT_EQ(Trunk().Coins().size(), 3u) << i;
        EXPECT_EQ(Saved().coinStates.size(), 12u) << i;
    }
}

class TrunkChecklistRow : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(TrunkChecklistRow, Passes) { RunChecklist(GetParam()); }

// The default record lacks the coin of place 6, which lies in place 5.
INSTANTIATE_TEST_SUITE_P(Trunk, TrunkChecklistRow,
                         ::testing::Values(ChecklistRow{
                             .key = "trunklockpuzzle",
                             .solve =
                                 [](MinigameChecklist& test) {
                                     // Pair 6 lifts the coin of place 5 onto the second spot, as
                                     // place 6 is empty. Pair 7 puts that spot's coin into place
                                     // 6; place 7 is taken, but the first spot is empty and needs
                                     // no room.
                                     for (std::int32_t pair : {6, 7}) {
                                         test.Click(TowardsPair(pair));
                                         test.Wait(0.2f);
                                     }
                                 },
                             .arrangement =
                                 [](MinigameChecklist& test) {
                                     // Spells out the ring like TrunkLock::Places(), which is out
                                     // of reach here because the row receives the base fixture.
                                     std::string text;
                                     for (const auto& coin : dynamic_cast<CTrunkLockPuzzleCore&>(*test.Core()).Places())
                                         text += coin ? std::to_string(coin->kind) : ".";
                                     return text;
                                 },
                             .entryRemark = "trunklockpuzzle_entry",
                             .skipWins = true}),
                         [](const auto&) { return std::string("trunklockpuzzle"); });

} // namespace
