// The combination dial: numbers taken on release near them, refusals, the seam, the pull, the
// skip's recharge and the grip ring of each scene.
#include "LockFixture.h"
#include <cmath>

using namespace ISpy;

namespace insetlocks {

namespace {

constexpr float kPull = CSafeLock::kPullStep;
constexpr float kDegree = 0.017453292f;
// Screen y grows downwards, so a quarter turn in the positive direction points down.
constexpr float kDown = 1.5707964f; // the cursor straight below the centre

class SafeLockTest : public LockTest {
protected:
    // The dial on a scene, past the half second in which it sets up its combination.
    CSafeLockDouble& Open(const std::string& key = "Deck_0", bool waitForSetup = true)
    {
        StartScene(key);
        lock = Host(Core::THolder<CSafeLockDouble>(new CSafeLockDouble()));
        reports = 0;
        CountReports(*lock);
        if (waitForSetup) Wait(0.7f);
        return *lock;
    }
    // Rounds to the nearest frame count, because a float quotient such as 0.7 / 0.1 may fall just
    // short of 7 and lose a frame if cut off. The cursor rests off the dial meanwhile.
    void Wait(float seconds)
    {
        const long frames = std::lround(seconds / 0.1f);
        for (long i = 0; i < frames; ++i)
            Step(900, 700, false, false, 0.1f);
    }
    // A screen point at the given direction from the dial's centre (0: right, pi/2: down).
    static Core::Vector2 At(float angle, float radius = 60.0f)
    {
        // The default radius of 60 lies inside both grip rings used here, 44 to 76 and 50 to 100,
        // so a grab works on each scene. At pi/2 the point is 60 below the centre.
        return {CSafeLockDouble::kCentreX + radius * std::cos(angle),
                CSafeLockDouble::kCentreY + radius * std::sin(angle)};
    }
    // Sets the cursor angle that TurnBy and Release go on from, so a drag has to start here.
    void Grab(float angle)
    {
        cursor = angle;
        const Core::Vector2 p = At(angle);
        Step(p.x, p.y, true);
    }
    // Spreads the turn evenly over the frames, one move per frame. The number of steps matters:
    // the dial judges each move by itself, and near a number each frame can add a pull step. The
    // angle is not wrapped, so turns beyond a full circle are possible.
    void TurnBy(float delta, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            cursor += delta / static_cast<float>(steps);
            const Core::Vector2 p = At(cursor);
            Step(p.x, p.y);
        }
    }
    // A turn by nothing still runs frames with the cursor on the ring, which gives the pull time
    // to work.
    void Hold(int frames) { TurnBy(0.0f, frames); }
    // Lets go exactly where the last move ended, so the release adds no turn of its own.
    void Release()
    {
        const Core::Vector2 p = At(cursor);
        Step(p.x, p.y, false, true);
    }
    // The angle of the drawn part, kept apart from GetTurn: taking a number resets the turn to 0
    // but leaves this angle alone.
    float DialAngle() const { return lock->lock->GetAngle(); }

    Core::THolder<CSafeLockDouble> lock;
    float cursor = 0.0f;
};

TEST_F(SafeLockTest, EachSceneGetsItsCombinationAndGripRingHalfASecondAfterInit)
{
    struct Case {
        std::string scene;
        std::vector<float> combination;
        float inner, outer;
    };
    const Case cases[] = {{"SmokeRoom_6", {-0.1651f, 5.22f, -5.28f}, 50.0f, 100.0f},
                          {"Deck_0", {-0.8f, 4.968f, -4.58f}, 44.0f, 76.0f},
                          {"SmokeRoom_5", {-0.8f, 4.968f, -4.58f}, 44.0f, 76.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        CSafeLockDouble& dial = Open(c.scene, false);
        // 0.4 seconds is still before the setup and 0.7 is past it, so the two waits enclose the
        // half second without hitting it exactly.
        Wait(0.4f);
        EXPECT_TRUE(dial.GetCombination().empty());
        Wait(0.3f);
        EXPECT_EQ(dial.GetCombination(), c.combination);
        EXPECT_EQ(dial.GetRingInner(), c.inner);
        EXPECT_EQ(dial.GetRingOuter(), c.outer);
        EXPECT_FLOAT_EQ(dial.GetTurnLimit(), -CSafeLock::kTwoPi) << "the first number turns the negative way";
        RemoveRoots();
    }
}

TEST_F(SafeLockTest, APressStartsADragOnlyStrictlyInsideTheGripRing)
{
    struct Case {
        std::string scene;
        float radius;
        bool drags;
    };
    // Both edges are excluded: 44 and 76 start no drag on Deck_0, nor does 50 on SmokeRoom_6. A
    // radius of 45 drags on the first but lies within the hole of the second.
    const Case cases[] = {{"SmokeRoom_6", 45, false}, {"Deck_0", 45, true},     {"SmokeRoom_6", 75, true},
                          {"Deck_0", 80, false},      {"Deck_0", 44, false},    {"Deck_0", 76, false},
                          {"SmokeRoom_6", 50, false}, {"SmokeRoom_6", 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " at " + std::to_string(c.radius));
        CSafeLockDouble& dial = Open(c.scene);
        Step(CSafeLockDouble::kCentreX + c.radius, CSafeLockDouble::kCentreY, true);
        EXPECT_EQ(dial.IsDragging(), c.drags);
        Step(900, 700, false, true);
        RemoveRoots();
    }
}

TEST_F(SafeLockTest, APressBeforeTheCombinationIsSetOrAHeldButtonStartsNoDrag)
{
    CSafeLockDouble& dial = Open("Deck_0", false);
    // A press made too early is not remembered: after the setup the dial needs a new press on the
    // ring.
    Grab(kDown);
    EXPECT_FALSE(dial.IsDragging()) << "no combination yet";
    Wait(0.6f);
    Release();
    // Moving onto the ring with the button already down is no press.
    Step(900, 700, true);
    const Core::Vector2 p = At(kDown);
    Step(p.x, p.y);
    EXPECT_FALSE(dial.IsDragging());
}

TEST_F(SafeLockTest, AReleaseWithinThreeDegreesTakesTheNumberWithoutMovingTheDial)
{
    struct Case {
        float turnTo; // one move, then the pull's first step toward -0.8
        float expectedTurn;
        bool taken;
    };
    // Three degrees are about 0.052 radians. A turn to -0.75 is 0.05 off and counts, while four
    // degrees off is too far even after one pull step. The pull's sign depends on the side: down
    // from above -0.8, up from below it.
    const Case cases[] = {{-0.75f, -0.75f - kPull, true},
                          {-0.8f + 2 * kDegree, -0.8f + 2 * kDegree - kPull, true},
                          {-0.8f + 4 * kDegree, -0.8f + 4 * kDegree - kPull, false},
                          {-0.8f - 4 * kDegree, -0.8f - 4 * kDegree + kPull, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnTo);
        CSafeLockDouble& dial = Open();
        // Comparing with the count before the turn keeps clicks from earlier cases out of the
        // result.
        const int clicksBefore = Played("Click on an inactive map location");
        Grab(kDown);
        TurnBy(c.turnTo, 1);
        ASSERT_NEAR(dial.GetTurn(), c.expectedTurn, 1e-4f);
        const float before = DialAngle();
        EXPECT_NEAR(before, c.expectedTurn, 1e-4f);
        EXPECT_EQ(dial.GetStep(), 0) << "nothing is taken while the dial is held";
        Release();
        EXPECT_FALSE(dial.IsDragging());
        EXPECT_EQ(dial.GetStep(), c.taken ? 1 : 0);
        // A taken number starts the turn again from 0, so the next number is measured from where
        // the dial stands. A missed one keeps its turn, and the player can go on from there.
        EXPECT_NEAR(dial.GetTurn(), c.taken ? 0.0f : c.expectedTurn, 1e-6f);
        EXPECT_FLOAT_EQ(DialAngle(), before);
        EXPECT_EQ(Played("Click on an inactive map location") - clicksBefore, c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_FLOAT_EQ(dial.GetTurnLimit(), CSafeLock::kTwoPi) << "the second number is positive";
        }
        EXPECT_EQ(reports, 0);
        RemoveRoots();
    }
}

TEST_F(SafeLockTest, TurningTheWrongWayStopsAfterAHundredthOfARadian)
{
    CSafeLockDouble& dial = Open();
    Grab(kDown);
    TurnBy(0.005f, 1);
    EXPECT_NEAR(dial.GetTurn(), 0.005f, 1e-5f);
    EXPECT_NEAR(DialAngle(), 0.005f, 1e-5f);
    // Each of the four moves would add 0.05 and pass the limit of 0.01, so all are refused and the
    // turn stays at 0.005 while the cursor goes on to 0.205.
    TurnBy(0.2f, 4);
    EXPECT_NEAR(dial.GetTurn(), 0.005f, 1e-5f);
    EXPECT_NEAR(DialAngle(), 0.005f, 1e-5f) << "the sprite stops";
    // Turned back, the dial moves at once from where it stopped, by as much as the cursor went
    // back (and, within 30 degrees of the number, one pull step on).
    TurnBy(-0.305f, 1);
    // The refused 0.2 is not owed back: 0.005 - 0.305 gives -0.3. That is 0.5 radians, about 28.6
    // degrees, from -0.8, hence the one pull step.
    EXPECT_NEAR(dial.GetTurn(), -0.3f - kPull, 1e-4f);
    EXPECT_NEAR(DialAngle(), -0.3f - kPull, 1e-4f);
}

TEST_F(SafeLockTest, ATurnPastOneFullTurnIsRefused)
{
    CSafeLockDouble& dial = Open();
    Grab(kDown);
    // Steps of 0.1 reach about -6.2 before the next would pass -6.283 and be refused. The pull
    // near -0.8 shifts the stop a little, so the checks allow a range.
    TurnBy(-7.0f, 70);
    EXPECT_GE(dial.GetTurn(), -CSafeLock::kTwoPi);
    EXPECT_LT(dial.GetTurn(), -CSafeLock::kTwoPi + 0.11f);
    const float stopped = DialAngle();
    const float turn = dial.GetTurn();
    TurnBy(-0.3f, 3);
    EXPECT_FLOAT_EQ(DialAngle(), stopped);
    EXPECT_FLOAT_EQ(dial.GetTurn(), turn);
}

TEST_F(SafeLockTest, CrossingTheSeamKeepsTheTurnContinuous)
{
    CSafeLockDouble& dial = Open();
    // The cursor's angle wraps from 2 pi to 0 just above the centre's right.
    Grab(0.1f - CSafeLock::kAngleOffset);
    // Taken as a plain difference across the wrap, this small move would look like nearly a full
    // turn the other way. At -0.1832 the number is still about 35 degrees off, so no pull is
    // added; the next move brings it within 24 degrees and one is.
    TurnBy(-0.1832f, 1);
    EXPECT_NEAR(dial.GetTurn(), -0.1832f, 1e-4f);
    TurnBy(-0.2f, 1);
    EXPECT_NEAR(dial.GetTurn(), -0.3832f - kPull, 1e-4f);
    // The sprite's angle may differ from the turn by whole circles, so it is brought into -pi to
    // pi before the two are compared.
    const float shown = std::remainder(DialAngle(), CSafeLock::kTwoPi);
    EXPECT_NEAR(shown, dial.GetTurn(), 1e-4f) << "the dial shows the same direction";
}

TEST_F(SafeLockTest, HoldingStillNearTheNumberPullsOntoIt)
{
    struct Case {
        float degreesOff;
        bool pulled;
    };
    // The pull reaches 30 degrees, and the cases lie on either side of it. Their starts, about
    // -0.45 and -0.10, are both negative, so neither counts as turning the wrong way.
    for (const Case& c : {Case{20, true}, Case{40, false}}) {
        SCOPED_TRACE(c.degreesOff);
        CSafeLockDouble& dial = Open();
        Grab(kDown);
        const float start = -0.8f + c.degreesOff * kDegree;
        TurnBy(start, 1);
        Hold(200);
        if (c.pulled) {
            // The pull moves in fixed steps and need not land exactly on the number, so it may
            // rest up to one step away.
            EXPECT_NEAR(dial.GetTurn(), -0.8f, kPull + 1e-5f);
            EXPECT_NEAR(DialAngle(), -0.8f, 0.01f);
        } else {
            EXPECT_NEAR(dial.GetTurn(), start, 1e-5f);
            EXPECT_NEAR(DialAngle(), start, 1e-5f);
        }
        Release();
        EXPECT_EQ(dial.GetStep(), c.pulled ? 1 : 0);
        RemoveRoots();
    }
}

TEST_F(SafeLockTest, TheThreeNumbersOpenTheLockAndReportOnce)
{
    CSafeLockDouble& dial = Open();
    for (float number : {-0.8f, 4.968f, -4.58f}) {
        // Every grab starts at the same place although the dial has moved on, because only the
        // cursor's travel since the grab counts, not where it grips.
        Grab(kDown);
        TurnBy(number, 80);
        Hold(30);
        Release();
    }
    EXPECT_EQ(dial.GetStep(), 3);
    EXPECT_TRUE(dial.IsOpened());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Played("Click on an inactive map location"), 3);
    EXPECT_EQ(Played("The turning of the combination dial and the opening of the safe"), 1);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(dial.skip->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(dial.spot->GetAlpha(), 0.0f);
    Grab(kDown);
    EXPECT_FALSE(dial.IsDragging()) << "an open dial takes no input";
    EXPECT_EQ(reports, 1);
}

TEST_F(SafeLockTest, TheSkipComesOnAfterFortySecondsAndOpensTheLockOnce)
{
    // Does not wait for the setup, so the waits below add up to the time since the lock was made:
    // 20, then 39.8, then 40.1 seconds.
    CSafeLockDouble& dial = Open("Deck_0", false);
    EXPECT_FALSE(dial.skip->IsEnabled());
    Wait(20.0f);
    // Halfway through the charge the spot is 49 wide in scale, and its x lies half of that, 24.5,
    // past 600. Its height does not change.
    EXPECT_NEAR(dial.spot->GetScale().x, 49.0f, 0.01f);
    EXPECT_FLOAT_EQ(dial.spot->GetScale().y, 34.0f);
    EXPECT_NEAR(dial.spot->GetPosition().x, 600.0f + 24.5f, 0.01f);
    // A click on the disabled skip does nothing.
    Step(650, 520, true);
    Step(650, 520, false, true);
    EXPECT_FALSE(dial.IsOpened());
    Wait(19.8f);
    EXPECT_FALSE(dial.skip->IsEnabled());
    EXPECT_EQ(Played("Hint is fully charged"), 0);
    Wait(0.3f);
    EXPECT_TRUE(dial.skip->IsEnabled());
    EXPECT_EQ(Played("Hint is fully charged"), 1);
    EXPECT_FLOAT_EQ(dial.spot->GetAlpha(), 0.0f);
    Step(650, 520, true);
    Step(650, 520, false, true);
    EXPECT_TRUE(dial.IsOpened());
    EXPECT_EQ(dial.GetStep(), 3);
    EXPECT_FALSE(dial.skip->IsVisible());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Played("The turning of the combination dial and the opening of the safe"), 1);
    // The skip is hidden by now and cannot be clicked, so the handler is called directly to show
    // that a second skip adds no report.
    dial.OnSkip(dial.skip, Core::Vector2{650, 520}, Core::Input::Key{});
    Wait(1.0f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Played("Hint is fully charged"), 1);
}

TEST_F(SafeLockTest, AChargeThatLandsOnZeroStillEnablesTheSkip)
{
    CSafeLockDouble& dial = Open("Deck_0", false);
    // Whole seconds subtract exactly in a float, so the charge ends on 0 itself. Frames of 0.1
    // seconds leave a rounding rest and could miss the case where a test for less than zero would
    // never enable the skip.
    for (int second = 0; second < 40; ++second)
        Step(900, 700, false, false, 1.0f);
    EXPECT_EQ(dial.GetSkipCharge(), 0.0f);
    EXPECT_TRUE(dial.skip->IsEnabled());
    EXPECT_EQ(Played("Hint is fully charged"), 1);
}

// The plain class is used instead of the double, so its getters find no dial, skip or spot. A
// press, sixty moves and a release then run through the input code without them.
TEST_F(SafeLockTest, ABareDialHasNoPartsAndNeverBreaks)
{
    StartScene();
    auto bare = Host(Core::THolder<CSafeLock>(new CSafeLock()));
    CSafeLock::PartHolder part;
    CSafeLock::ControlHolder control;
    EXPECT_FALSE(bare->GetLock(part));
    EXPECT_FALSE(bare->GetSkip(control));
    EXPECT_FALSE(bare->GetSkipSpot(part));
    Step(260, 300, true);
    for (int i = 0; i < 60; ++i)
        Step(260, 300 + i);
    Step(260, 360, false, true);
    EXPECT_FALSE(bare->IsDragging());
    EXPECT_FALSE(bare->IsOpened());
}

} // namespace

} // namespace insetlocks
