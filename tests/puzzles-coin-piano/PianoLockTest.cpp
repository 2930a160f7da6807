// The piano-key lock: rings and shared positions, turns, the turn history kept over a re-entry,
// the win test, the scramble, bad records and the checklist.
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/registry/Folders.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/PianoLockCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// The ring ids are -1, 0 and 1 for left, big and right, which is why ring + 1 serves below as an
// array index.
constexpr int kLeft = CPianoLockCore::kLeft;
constexpr int kBig = CPianoLockCore::kBig;
constexpr int kRight = CPianoLockCore::kRight;
const char kTick[] = "minigames\\piano_tik"; // counted by name part: every tick, both sounds
// This name contains kTick as its beginning, so a count of kTick includes these plays as well; the
// plays of the other sound are the difference of the two counts.
const char kTock[] = "minigames\\piano_tik_b";
const char kUnlock[] = "minigames\\piano_unlock";

// One kind digit per position: left 0..11, right 0..11, big 0..23.
PianoLevelState Layout(const std::string& left, const std::string& right, const std::string& big, int lastRing,
                       int previousRing)
{
    PianoLevelState level;
    // The record is one flat list in the order left, right, big, which is not the order of the
    // ring ids. Index 30, for example, is 12 + 12 + 6 and so lies at position 6 of the big ring.
    for (const std::string* ring : {&left, &right, &big})
        for (char kind : *ring)
            level.points.push_back({"pianobutton", kind - '0'});
    level.lastRing = lastRing;
    level.previousRing = previousRing;
    return level;
}

// Open but for the left ring, which is one turn short; every twin holds its partner's kind.
PianoLevelState OneTurnShort(int lastRing = kLeft, int previousRing = kLeft)
{
    // The left ring has kind 1 at 3 and 10. One turn carries them to 4 and 11, which are shared
    // positions, and leaves kind 0 at its ten own positions. Keep the twins equal when editing the
    // strings: left 4 and big 12 are both 0, right 3 and big 0 are both 2.
    return Layout("000100000010", "111211112111", "201201201201020100122210", lastRing, previousRing);
}

// Open; the big ring owns the shared positions when it was turned last.
PianoLevelState OpenLayout(int lastRing, int previousRing = kBig)
{
    // The odd kinds already sit on shared positions: 2 at left 4 and 11, 0 at right 3 and 8. Any
    // turn of the left ring therefore moves a 2 onto an own position and closes the lock again.
    return Layout("000020000002", "111011110111", "012012012012210220210210", lastRing, previousRing);
}

class PianoChecklist : public MinigameChecklist {
public:
    // The core exists only while the puzzle is hosted, so call this after Host. The cast to a
    // reference throws if another kind of core is hosted.
    CPianoLockCore& Piano() { return dynamic_cast<CPianoLockCore&>(*Core()); }

    Vector2 At(int ring, int position)
    {
        // Uses the rest point and not the button's current position, so the answer stays the same
        // while a turn is moving the buttons.
        return kOrigin + Piano().RingContainer(ring)->GetPosition() +
               CPianoLockCore::RestPoint(ring, static_cast<std::size_t>(position));
    }

    // Points at a button of the ring, presses for one frame and waits out the turn.
    void Turn(int ring, int position = 6)
    {
        // The pointer has to arrive first because hovering is what hands the shared positions to
        // the ring. The release comes before the wait, since a button still held would start
        // another turn.
        Move(At(ring, position));
        Press(At(ring, position));
        Release(At(ring, position));
        Wait(0.6f);
    }

    // The kind shown at every position, "-" where the twin of the other ring shows.
    std::string Visible()
    {
        // Rings come in the same order as in Layout, with a space after each. OneTurnShort() with
        // its default history reads "000100000010 111211112111 -01201201201-201-012-210 ", the
        // four dashes being the big ring's hidden twins.
        std::string text;
        for (int ring : {kLeft, kRight, kBig}) {
            for (const auto& point : Piano().RingPoints(ring))
                text += point->IsVisible() ? std::to_string(point->state) : "-";
            text += ' ';
        }
        return text;
    }

    std::set<std::string> Hidden()
    {
        std::set<std::string> hidden;
        // Listed in id order so that ring + 1 picks the name; the loop below may visit the rings
        // in another order. An entry reads like "big 12".
        const char* names[] = {"left ", "big ", "right "};
        for (int ring : {kLeft, kRight, kBig}) {
            const auto& points = Piano().RingPoints(ring);
            for (std::size_t k = 0; k < points.size(); ++k)
                if (!points[k]->IsVisible()) hidden.insert(names[ring + 1] + std::to_string(k));
        }
        return hidden;
    }

    CPianoLockCore& Enter(const PianoLevelState& level, int index = 0)
    {
        // The level is repeated up to and including the wanted index, so that the index is valid:
        // index 1 gives two equal levels and plays the second.
        Levels(&GameStateRecord::pianolockpuzzleLevels,
               std::vector<PianoLevelState>(static_cast<std::size_t>(index) + 1, level));
        Record("pianolockpuzzle").level = index;
        Host("pianolockpuzzle");
        Wait(0.9f);
        // The reference belongs to this hosting; after Unhost take a new one from the next Enter.
        return Piano();
    }
};

class PianoLock : public PianoChecklist {};

TEST_F(PianoLock, TheSharedPositionsLieOnOnePoint)
{
    // Rest points are relative to the ring's own centre. On the big ring, position 6 is a quarter
    // of the way round and 12 is half, so each step is 15 degrees; left 0 lies about 15 degrees
    // off the axis, half of a small ring's 30-degree step.
    EXPECT_EQ(CPianoLockCore::RestPoint(kLeft, 0), (Vector2{74, -20}));
    EXPECT_EQ(CPianoLockCore::RestPoint(kBig, 12), (Vector2{-148, 0}));
    EXPECT_EQ(CPianoLockCore::RestPoint(kBig, 6), (Vector2{0, 148}));
    Enter(OneTurnShort());
    // These four pairs are the whole coupling between the rings. The model further down repeats
    // the same numbers, so a change of geometry has to be made in both.
    const struct {
        int small, position, bigPosition;
    } shared[] = {{kLeft, 4, 12}, {kLeft, 11, 16}, {kRight, 3, 0}, {kRight, 8, 20}};
    for (const auto& s : shared) {
        SCOPED_TRACE(s.position);
        // The comparison is exact: twins must coincide to the last bit, or a button would jump
        // when one twin takes over from the other.
        EXPECT_EQ(At(s.small, s.position), At(kBig, s.bigPosition));
    }
    // The left ring was turned last and before that too, so both small rings show their shared
    // buttons and the big ring hides all four of its twins.
    EXPECT_EQ(Hidden(), (std::set<std::string>{"big 0", "big 12", "big 16", "big 20"}));
}

TEST_F(PianoLock, ATurnCarriesTheButtonsOnwardAndHoverHandsOverTheSharedOnes)
{
    CPianoLockCore& core = Enter(OpenLayout(kRight, kRight));
    // A copy of the list, since the turn reorders the core's own list; its entries still name the
    // same button objects.
    const auto before = core.LeftPoints();
    Turn(kLeft, 0);
    // The button objects themselves change index, and the last one wraps round from 11 to 0.
    EXPECT_EQ(core.LeftPoints()[0], before[11]);
    EXPECT_EQ(core.LeftPoints()[5], before[4]);
    // After the turn the button stands exactly on its new rest point, so no rounding error can
    // build up over many turns.
    EXPECT_EQ(core.LeftPoints()[5]->GetPosition(), CPianoLockCore::RestPoint(kLeft, 5));
    EXPECT_EQ(PlayCount(kTick), 1);
    EXPECT_EQ(PlayCount(kTock), 0);
    EXPECT_FALSE(core.IsBusy());
    // The kind 2 from left 4 is now at 5, an own position of the left ring.
    EXPECT_FALSE(core.IsOpen());
    EXPECT_EQ(core.LastRing(), kLeft);
    EXPECT_EQ(core.PreviousRing(), kRight);
    // Pointing at the big ring hands it the contents of left 4 and left 11.
    const int left4 = core.LeftPoints()[4]->state, left11 = core.LeftPoints()[11]->state;
    // Only the pointer moves here, with no press, so the hand-over below is the work of hovering
    // alone.
    Move(At(kBig, 6));
    // The flags are indexed by ring + 1, which makes 1 the big ring.
    EXPECT_TRUE(core.HoverFlags()[1]);
    EXPECT_FALSE(core.LeftPoints()[4]->IsVisible());
    EXPECT_FALSE(core.LeftPoints()[11]->IsVisible());
    EXPECT_TRUE(core.BigPoints()[12]->IsVisible());
    EXPECT_EQ(core.BigPoints()[12]->state, left4);
    EXPECT_EQ(core.BigPoints()[16]->state, left11);
    // The picture has to follow the kind that was handed over, or the button would look different
    // from the one it replaces.
    EXPECT_EQ(core.BigPoints()[12]->GetLookName(), "pianobutton" + std::to_string(left4));
    Wait(0.3f);
    for (const auto& point : core.BigPoints())
        EXPECT_FLOAT_EQ(point->glow->GetAlpha(), 1.0f);
    Turn(kBig);
    // The big ring's turn plays the second sound. The total rises to 2 because kTick counts both.
    EXPECT_EQ(PlayCount(kTock), 1);
    EXPECT_EQ(PlayCount(kTick), 2);
}

TEST_F(PianoLock, HoldingTheButtonTurnsStepAfterStep)
{
    CPianoLockCore& core = Enter(OpenLayout(kBig));
    Move(At(kLeft, 0));
    Press(At(kLeft, 0));
    // Each new turn starts within the frame in which the previous one ends.
    for (int frame = 0; frame < 100; ++frame) {
        // Checked after every move, so even one idle frame between two turns would fail here.
        Move(At(kLeft, 0));
        ASSERT_TRUE(core.IsBusy()) << frame;
    }
    EXPECT_EQ(PlayCount(kTick), 3);
    Release(At(kLeft, 0));
    Wait(1.0f);
    // Letting go does not cut the running turn short: its end brings the count to four, and no
    // further turn follows.
    EXPECT_EQ(PlayCount(kTick), 4);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(PianoLock, ReEntryShowsTheTwinsOfTheTurnHistory)
{
    CPianoLockCore& core = Enter(OneTurnShort());
    Turn(kBig);
    Turn(kRight);
    // Neither turn touches the left ring, which stays one turn short, so no win interferes with
    // the exit below.
    ASSERT_FALSE(core.IsSolved());
    const std::string shown = Visible();
    Click(ExitButtonAt());
    EXPECT_EQ(ProfileState().pianolockpuzzleLevels[0].lastRing, kRight);
    EXPECT_EQ(ProfileState().pianolockpuzzleLevels[0].previousRing, kBig);
    Unhost();
    // Levels() is not called again, so the second hosting reads the record that the exit left
    // behind.
    Record("pianolockpuzzle").level = 0;
    Host("pianolockpuzzle");
    // The big ring took all four shared positions, then the right ring took back right 3 and 8,
    // which hides big 0 and 20.
    EXPECT_EQ(Hidden(), (std::set<std::string>{"left 4", "left 11", "big 0", "big 20"}));
    EXPECT_EQ(Visible(), shown);

    // The ring turned last shows all of its shared buttons, and the one before it keeps those that
    // the last does not reach. With left after big, for instance, the big ring still owns its
    // twins of right 3 and 8.
    const struct {
        int lastRing, previousRing;
        std::set<std::string> hidden;
    } cases[] = {
        {kBig, kLeft, {"left 4", "left 11", "right 3", "right 8"}},
        {kRight, kBig, {"left 4", "left 11", "big 0", "big 20"}},
        {kLeft, kBig, {"right 3", "right 8", "big 12", "big 16"}},
        {kLeft, kRight, {"big 0", "big 12", "big 16", "big 20"}},
    };
    for (const auto& c : cases) {
        // Folds both ids into one number that differs for each row: right after big gives 10, left
        // after right gives -9.
        SCOPED_TRACE(c.lastRing * 10 + c.previousRing);
        Unhost();
        Enter(OpenLayout(c.lastRing, c.previousRing));
        EXPECT_EQ(Hidden(), c.hidden);
    }
}

TEST_F(PianoLock, OnlyTheSmallRingsOwnPositionsCount)
{
    // In the open rows the left ring's ten own positions hold kind 0 and the right ring's hold
    // kind 1. The failing rows each spoil one own position: left 6 in the third, right 0 in the
    // fourth.
    const struct {
        const char* name;
        std::string left, right;
        bool open;
    } cases[] = {
        {"open", "000010000001", "111011110111", true},
        {"shared positions of any kind", "000020000002", "111211112111", true},
        {"a left position of kind 2", "000010200001", "111011110111", false},
        {"a right position of kind 0", "000010000001", "011011110111", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The big ring owns nothing here, so its kinds do not matter.
        CPianoLockCore& core = Enter(Layout(c.left, c.right, "222222222222222222222222", kLeft, kLeft));
        EXPECT_EQ(core.IsOpen(), c.open);
        Unhost();
    }
}

TEST_F(PianoLock, TheTurnThatOpensTheLockWins)
{
    CPianoLockCore& core = Enter(OneTurnShort());
    EXPECT_FALSE(core.IsOpen());
    Turn(kLeft);
    EXPECT_TRUE(core.IsOpen());
    EXPECT_EQ(PlayCount(kUnlock), 1);
    EXPECT_TRUE(core.IsSolved());
    // The board stays locked after the win, so no later turn can undo the solved layout.
    EXPECT_TRUE(core.IsBusy());
    EXPECT_TRUE(core.HasWinBanner());
    // The profile is marked as solved at once, before the player closes the banner.
    EXPECT_EQ(ProfileState().pianolockpuzzleLevels[0].solved, 1);
    Wait(0.9f);
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

// A plain model of the rings: kinds, which twin shows, turns and hand-overs.
struct Model {
    std::array<std::vector<std::pair<int, bool>>, 3> rings; // left, big, right: (kind, shown)

    explicit Model(const PianoLevelState& level)
    {
        // The record's order is left, right, big while the array's is left, big, right, hence 0,
        // 2, 1.
        for (std::size_t i = 0; i < 48; ++i) {
            const std::size_t ring = i < 12 ? 0 : i < 24 ? 2 : 1;
            rings[ring].push_back({level.points[i].state, true});
        }
        // Starts with the small rings' twins hidden, as if the big ring owned every shared
        // position. From then on exactly one twin of each pair is shown.
        for (auto [ring, k] : {std::pair{0, 4}, {0, 11}, {2, 3}, {2, 8}})
            rings[ring][k].second = false;
    }
    std::pair<int, bool>& P(int ring, int k)
    {
        return rings[static_cast<std::size_t>(ring + 1)][static_cast<std::size_t>(k)];
    }
    void Hand(int toRing, int to, int fromRing, int from)
    {
        // A position already shown keeps its kind. Without this test the stale kind behind the
        // hidden twin would overwrite it.
        if (P(toRing, to).second) return;
        P(toRing, to) = {P(fromRing, from).first, true};
        P(fromRing, from).second = false;
    }
    void Take(int ring)
    {
        // The big ring passes both conditions and takes all four shared positions; a small ring
        // passes one and takes its own two.
        if (ring != kRight) {
            Hand(ring, ring == kLeft ? 4 : 12, ring == kLeft ? kBig : kLeft, ring == kLeft ? 12 : 4);
            Hand(ring, ring == kLeft ? 11 : 16, ring == kLeft ? kBig : kLeft, ring == kLeft ? 16 : 11);
        }
        if (ring != kLeft) {
            Hand(ring, ring == kRight ? 3 : 0, ring == kRight ? kBig : kRight, ring == kRight ? 0 : 3);
            Hand(ring, ring == kRight ? 8 : 20, ring == kRight ? kBig : kRight, ring == kRight ? 20 : 8);
        }
    }
    void TurnRing(int ring)
    {
        auto& r = rings[static_cast<std::size_t>(ring + 1)];
        // Moves the last entry to the front, so a, b, c becomes c, a, b. The shown flags travel
        // along, so Take must come first: it makes the whole ring shown, and no hidden flag can
        // drift off a shared position.
        std::rotate(r.rbegin(), r.rbegin() + 1, r.rend());
    }
    std::string Visible() const
    {
        std::string text;
        for (std::size_t ring : {0u, 2u, 1u}) {
            for (const auto& [kind, shown] : rings[ring])
                text += shown ? std::to_string(kind) : "-";
            text += ' ';
        }
        return text;
    }
};

// The passes the generator's draws ask for, checked against the scramble's rules.
std::vector<int> ScrambleOf(unsigned seed, Model& model)
{
    SeedGameRand(seed);
    std::vector<int> rings;
    int previous = kBig;
    for (int pass = 0; pass < 4; ++pass) {
        // The order of the draws matters: the ring first, then the steps. The core must draw in
        // the same order for a seed to give the same layout.
        const int r = GameRand() % 2;
        // Chooses one of the two rings that were not turned last. After left, r gives big or
        // right; after right, r - 1 gives left or big.
        const int ring = previous == kLeft ? r : previous == kRight ? r - 1 : (r == 0 ? kLeft : kRight);
        // The divisor is 11 for a small ring and 23 for the big one, so a pass never makes a full
        // round that would undo itself. A draw of 25 gives 4 steps on a small ring and 3 on the
        // big one.
        const int steps = GameRand() % (23 - 12 * std::abs(ring)) + 1;
        EXPECT_GE(steps, 1);
        EXPECT_LE(steps, ring == kBig ? 23 : 11);
        for (int s = 0; s < steps; ++s) {
            model.Take(ring);
            model.TurnRing(ring);
        }
        rings.push_back(ring);
        previous = ring;
    }
    // The scramble starts as if the big ring had been turned last, so the first pass always goes
    // to a small ring.
    EXPECT_NE(rings[0], kBig);
    for (std::size_t i = 1; i < rings.size(); ++i)
        EXPECT_NE(rings[i], rings[i - 1]);
    return rings;
}

TEST_F(PianoLock, ResetScramblesByFourSilentTurns)
{
    const PianoLevelState fresh = OpenLayout(CPianoLockCore::kNeverPlayed);
    for (unsigned seed : {1u, 2u, 3u, 17u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        Model model(fresh);
        const std::vector<int> rings = ScrambleOf(seed, model);
        // The model has used up draws, so the generator is seeded again for the core to see the
        // same sequence.
        SeedGameRand(seed);
        CPianoLockCore& core = Enter(fresh);
        EXPECT_EQ(Visible(), model.Visible());
        EXPECT_EQ(core.LastRing(), rings.back());
        // Of the four passes, the third is the one before the last.
        EXPECT_EQ(core.PreviousRing(), rings[2]);
        EXPECT_EQ(PlayCount(kTick), 0);
        for (int ring : {kLeft, kRight, kBig})
            for (const auto& point : core.RingPoints(ring))
                EXPECT_EQ(point->glow->GetAlpha(), 0.0f);
        Unhost();
    }
    // The reset button restarts from the game data's layout, which is scrambled afresh.
    CPianoLockCore& core = Enter(fresh);
    Turn(kBig);
    ProfileState().pianolockpuzzleLevels[0].solved = 0;
    Model model(fresh);
    ScrambleOf(5, model);
    // Seeded right before the click, so that the scramble takes the first draws.
    SeedGameRand(5);
    Click(ResetButtonAt());
    EXPECT_EQ(Visible(), model.Visible());
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(ProfileState().pianolockpuzzleLevels[0].points[0].name, "pianobutton");
}

TEST_F(PianoLock, AScrambledLayoutLooksTheSameAfterReEntry)
{
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        SeedGameRand(seed);
        Enter(OpenLayout(CPianoLockCore::kNeverPlayed));
        // Two rings of history are enough here because neighbouring passes never use the same
        // ring: the last and the one before it settle who owns each pair.
        const std::string shown = Visible();
        Click(ExitButtonAt());
        Unhost();
        Host("pianolockpuzzle");
        EXPECT_EQ(Visible(), shown);
        Unhost();
    }
}

TEST_F(PianoLock, AnUnusableRecordGivesWayToTheNewGamesLevel)
{
    // Each record breaks one rule: 48 buttons, kinds 0 to 2, a known picture name, and a ring id
    // from -1 to 1.
    auto shortOne = OneTurnShort();
    shortOne.points.pop_back();
    auto badKind = OneTurnShort();
    badKind.points[3].state = 3;
    auto badName = OneTurnShort();
    badName.points[30].name = "pianokey";
    auto badRing = OneTurnShort(2, kLeft);
    const struct {
        const char* name;
        PianoLevelState level;
    } cases[] = {{"47 buttons", shortOne}, {"kind 3", badKind}, {"an unknown picture", badName}, {"ring 2", badRing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // First half: the profile's record is bad but the new game's is good, so the board is
        // playable and the profile receives the good record.
        NewGameState().pianolockpuzzleLevels = {OneTurnShort()};
        ProfileState().pianolockpuzzleLevels = {c.level};
        Record("pianolockpuzzle").level = 0;
        Host("pianolockpuzzle");
        EXPECT_FALSE(Core()->IsBusy());
        EXPECT_EQ(Piano().BigPoints().size(), 24u);
        EXPECT_EQ(ProfileState().pianolockpuzzleLevels[0].points.size(), 48u);
        Unhost();
        NewGameState().pianolockpuzzleLevels = {c.level};
        ProfileState().pianolockpuzzleLevels = {c.level};
        Host("pianolockpuzzle");
        // Second half: with no usable record at all the board stays empty and locked, and a press
        // on it must do no harm.
        EXPECT_TRUE(Core()->IsBusy());
        EXPECT_TRUE(Piano().LeftPoints().empty());
        Wait(0.9f);
        Press(kOrigin);
        Release(kOrigin);
        Unhost();
    }
}

TEST_F(PianoLock, TheDemoLevels)
{
    ASSERT_TRUE(UseDemoContent());
    // A copy, so that it does not depend on what Enter stores later.
    const auto levels = NewGameState().pianolockpuzzleLevels;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_NE(levels[0].lastRing, CPianoLockCore::kNeverPlayed);
    EXPECT_EQ(levels[1].lastRing, CPianoLockCore::kNeverPlayed);
    CPianoLockCore& core = Enter(levels[0]);
    Turn(kLeft);
    EXPECT_TRUE(core.IsSolved());
    Unhost();
    CPianoLockCore& scrambled = Enter(levels[1], 1);
    EXPECT_FALSE(scrambled.IsOpen());
    // The scramble replaces the marker with real history; otherwise the next entry would scramble
    // the level again.
    EXPECT_NE(ProfileState().pianolockpuzzleLevels[1].lastRing, CPianoLockCore::kNeverPlayed);
}

// The checklist knows only the base class. The unchecked cast holds because these functions are
// used with PianoChecklistRow, which derives from PianoChecklist.
void SolveOneTurnShort(MinigameChecklist& test) { static_cast<PianoChecklist&>(test).Turn(kLeft); }

std::string PianoArrangement(MinigameChecklist& test) { return static_cast<PianoChecklist&>(test).Visible(); }

void PianoLevels(MinigameChecklist& test) { test.Levels(&GameStateRecord::pianolockpuzzleLevels, {OneTurnShort()}); }

class PianoChecklistRow : public PianoChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(PianoChecklistRow, Passes) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Piano, PianoChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "pianolockpuzzle",
                                                        .solve = SolveOneTurnShort,
                                                        .arrangement = PianoArrangement,
                                                        .levels = PianoLevels}));

// Leaving while a turn runs: the turn ends, but it neither frees the board nor wins.
TEST_F(PianoLock, ATurnRunningWhenThePlayerLeavesEndsQuietly)
{
    for (const auto& [button, result] : {std::pair{SkipButtonAt(), 1}, std::pair{ExitButtonAt(), 0}}) {
        SCOPED_TRACE(result);
        CPianoLockCore& core = Enter(OneTurnShort());
        Move(At(kLeft, 6));
        Press(At(kLeft, 6));
        Release(At(kLeft, 6));
        // Makes sure that the turn is still running at the click. It is the very turn that would
        // open the lock, so a win slipping through would show.
        ASSERT_GT(core.TurnTime(), 0.0f);
        Click(button);
        EXPECT_EQ(Finishes(), std::vector<int>{result});
        Wait(1.0f);
        EXPECT_EQ(PlayCount(kUnlock), 0);
        // A skip shows its own "Solved!"; the turn adds no win.
        EXPECT_EQ(core.HasWinBanner(), result == 1);
        EXPECT_TRUE(core.IsBusy());
        EXPECT_EQ(Finishes(), std::vector<int>{result});
        Unhost();
        // Empties the list so that the second round again expects a single result.
        ClearFinishes();
    }
}

TEST_F(PianoLock, AKeyIsHitOnlyWhereItsPictureIsOpaque)
{
    ASSERT_TRUE(UseDemoContent());
    for (const char* name : {"pianobutton0", "pianobutton1", "pianobutton2"}) {
        SCOPED_TRACE(name);
        Core::THolder<Core::CContainer> key = Anims::PianoButtons::TryCreate(std::string(name));
        ASSERT_TRUE(key);
        key->SetTransform(500, 400, 1, 1, 0, 1);
        EXPECT_TRUE(key->HitTest({500, 400}));
        // The offset is 17 on both axes and the box reaches 18 from the centre, so only the
        // picture's transparency can cause this miss.
        EXPECT_FALSE(key->HitTest({483, 383})); // inside the 36 px box, on a transparent corner
        EXPECT_FALSE(key->HitTest({520, 400})); // outside the box
        key->Remove(false);
    }
}

} // namespace
