/*
 * Checks a spline addressed by length travelled along it, then the strategy that turns an action's
 * progress into a position on it. Path builds a spline from control points; the tests read its
 * segments, samples, points and directions, with lengths outside the path, too few points and
 * standing still as edge cases. A direction is a unit vector inside the path and zero where there
 * is none to give. The strategy tests take a fraction of the total length, first by calling
 * Evaluate and then through a fly action run by a worker.
 */
#include "core2/ActionWorker.h"
#include "core2/Container.h"
#include "core2/DoShaSplineStrategy.h"
#include "core2/DoNothingStrategy.h"
#include "core2/FlyAction.h"
#include "core2/ShaSpline.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Adds the points in the order given. The tests read lengths and samples straight afterwards, with
// no separate build step.
ShaSpline Path(std::initializer_list<std::pair<int, int>> points)
{
    ShaSpline s;
    for (auto [x, y] : points)
        s.AddPoint(x, y);
    return s;
}

TEST(ShaSpline, StraightLine)
{
    ShaSpline s = Path({{0, 0}, {100, 0}, {200, 0}});
    EXPECT_EQ(s.GetSegmentCount(), 2u);
    // Each segment adds 24 samples after the shared starting one: 1 + 2 * 24 = 49.
    EXPECT_EQ(s.GetSamples().size(), 49u);
    EXPECT_NEAR(s.GetTotalLength(), 200.0f, 1e-3f);
    auto p = s.GetPoint(50.0f);
    EXPECT_NEAR(p.x, 50.0, 1e-4);
    EXPECT_NEAR(p.y, 0.0, 1e-6);
    auto d = s.GetDirection(50.0f);
    EXPECT_NEAR(d.x, 1.0, 1e-6);
    EXPECT_NEAR(d.y, 0.0, 1e-6);
    auto start = s.GetDirection(0.0f);
    EXPECT_NEAR(start.x, 1.0, 1e-6);
}

// Points are held at the nearer end for lengths outside the path. Directions differ at the two
// ends: length 0 still has one, as the straight line shows, but the total length already has none.
TEST(ShaSpline, EndsAndOutsideLengths)
{
    ShaSpline s = Path({{10, 20}, {60, 80}, {130, 40}});
    const float total = s.GetTotalLength();
    struct Case {
        float length;
        double x, y;
    };
    for (const Case& c : {Case{-1.0f, 10, 20}, Case{0.0f, 10, 20}, Case{total, 130, 40}, Case{total + 1.0f, 130, 40}}) {
        auto p = s.GetPoint(c.length);
        EXPECT_NEAR(p.x, c.x, 1e-3) << c.length;
        EXPECT_NEAR(p.y, c.y, 1e-3) << c.length;
    }
    for (float outside : {-1.0f, total, total + 1.0f}) {
        auto d = s.GetDirection(outside);
        EXPECT_EQ(d.x, 0.0);
        EXPECT_EQ(d.y, 0.0);
    }
}

TEST(ShaSpline, TheTotalLengthIsExactlyTheLastPointWithoutDirection)
{
    // Curves whose rounded segment lengths do not add up exactly to the total.
    const int paths[][6] = {{22, 68, 234, 96, 131, 294},   {217, 137, 294, 92, 162, 79}, {114, 118, 19, 202, 86, 202},
                            {273, 208, 64, 104, 136, 279}, {285, 256, 69, 52, 165, 238}, {225, 107, 201, 58, 140, 30}};
    // Each row is three x, y pairs. The end is compared exactly, because a tolerance would hide a
    // lookup that stops just short of the last point and still returns a direction there.
    for (const auto& p : paths) {
        ShaSpline s = Path({{p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}});
        const float total = s.GetTotalLength();
        auto end = s.GetPoint(total);
        EXPECT_EQ(end.x, p[4]) << p[0] << "," << p[1];
        EXPECT_EQ(end.y, p[5]) << p[0] << "," << p[1];
        auto d = s.GetDirection(total);
        EXPECT_EQ(d.x, 0.0) << p[0] << "," << p[1];
        EXPECT_EQ(d.y, 0.0) << p[0] << "," << p[1];
    }
}

// Two points make no segment, so the path has length 0 and every length gives the last point
// added, here (30, 40). With no points at all the position is the origin.
TEST(ShaSpline, TooFewPointsStandStill)
{
    ShaSpline none;
    EXPECT_EQ(none.GetPoint(5.0f).x, 0.0);
    ShaSpline two = Path({{1, 2}, {30, 40}});
    EXPECT_EQ(two.GetSegmentCount(), 0u);
    EXPECT_EQ(two.GetTotalLength(), 0.0f);
    for (float s : {-1.0f, 0.0f, 10.0f}) {
        auto p = two.GetPoint(s);
        EXPECT_EQ(p.x, 30.0);
        EXPECT_EQ(p.y, 40.0);
        auto d = two.GetDirection(s);
        EXPECT_EQ(d.x, 0.0);
        EXPECT_EQ(d.y, 0.0);
    }
}

TEST(ShaSpline, CurveSamplesAndArcLength)
{
    ShaSpline s = Path({{0, 0}, {100, 100}, {200, 0}, {300, 100}});
    ASSERT_EQ(s.GetSegmentCount(), 3u);
    const auto& samples = s.GetSamples();
    ASSERT_EQ(samples.size(), 1u + 3u * 24u);
    // Every 24th sample is a control point.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(samples[k * 24].x, s.GetControlPoints()[k].x, 1e-3);
        EXPECT_NEAR(samples[k * 24].y, s.GetControlPoints()[k].y, 1e-3);
    }
    // Segment lengths are the sample polyline's, and their sum is the total.
    double sum = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        double seg = 0.0;
        // Segment i ends at sample (i + 1) * 24 and starts from the last sample of the one before:
        // segment 1 sums the steps to samples 25 to 48, the first of them measured from sample 24.
        for (std::size_t j = i * 24 + 1; j <= (i + 1) * 24; ++j)
            seg += std::hypot(samples[j].x - samples[j - 1].x, samples[j].y - samples[j - 1].y);
        EXPECT_NEAR(s.GetSegmentLengths()[i], seg, 1e-2);
        sum += seg;
    }
    EXPECT_NEAR(s.GetTotalLength(), sum, 1e-2);
    // The sampled length is a little under the true arc length of the curve.
    double fine = 0.0;
    ShaSpline::Point prev = s.GetPoint(0.0f);
    // Walks the path in 3000 equal steps of length; the straight distances between the points must
    // add up to the total within 0.2 percent.
    for (int i = 1; i <= 3000; ++i) {
        auto p = s.GetPoint(s.GetTotalLength() * static_cast<float>(i) / 3000.0f);
        fine += std::hypot(p.x - prev.x, p.y - prev.y);
        prev = p;
    }
    // The straight lines between the control points sum to about 424.26, and a curve that bends
    // through the same points must be longer.
    EXPECT_GT(s.GetTotalLength(), 3 * std::hypot(100.0, 100.0));
    EXPECT_NEAR(fine, s.GetTotalLength(), s.GetTotalLength() * 2e-3);
    // Symmetric middle segment: its midpoint lies at x 150.
    const float mid = s.GetSegmentLengths()[0] + s.GetSegmentLengths()[1] / 2.0f;
    EXPECT_NEAR(s.GetPoint(mid).x, 150.0, 1e-2);
    EXPECT_NEAR(s.GetPoint(mid).y, 50.0, 1e-2);
}

TEST(ShaSpline, DirectionIsAUnitVectorOrZeroNeverNaN)
{
    // Out and back: the path turns round at (100, 0), where its derivative is (about) zero.
    ShaSpline s = Path({{0, 0}, {100, 0}, {0, 0}});
    const float turn = s.GetSegmentLengths()[0];
    // At the turn itself either a zero or a unit vector is accepted, since a derivative near zero
    // may or may not be normalised. Halfway along each leg the direction is definite: +x going
    // out, -x coming back.
    for (float length : {0.0f, turn * 0.5f, turn, turn * 1.5f}) {
        auto d = s.GetDirection(length);
        ASSERT_FALSE(std::isnan(d.x) || std::isnan(d.y)) << length;
        const double norm = std::hypot(d.x, d.y);
        EXPECT_TRUE(norm == 0.0 || std::fabs(norm - 1.0) < 1e-6) << length;
    }
    EXPECT_NEAR(s.GetDirection(turn * 0.5f).x, 1.0, 1e-6);
    EXPECT_NEAR(s.GetDirection(turn * 1.5f).x, -1.0, 1e-6);

    // A path that never moves has no direction anywhere.
    ShaSpline still = Path({{5, 5}, {5, 5}, {5, 5}});
    auto d = still.GetDirection(0.0f);
    EXPECT_EQ(d.x, 0.0);
    EXPECT_EQ(d.y, 0.0);
    EXPECT_EQ(still.GetPoint(0.0f).x, 5.0);
}

// After Clear the path answers as one that never had a point, with the origin for any length asked
// here.
TEST(ShaSpline, ClearLeavesAnEmptyPath)
{
    ShaSpline s = Path({{0, 0}, {100, 0}, {200, 0}});
    s.Clear();
    EXPECT_EQ(s.GetTotalLength(), 0.0f);
    EXPECT_TRUE(s.GetSamples().empty());
    EXPECT_EQ(s.GetSegmentCount(), 0u);
    EXPECT_EQ(s.GetPoint(1.0f).x, 0.0);
}

TEST(DoShaSplineStrategy, PositionIsAFractionOfTheLength)
{
    ShaSpline s = Path({{0, 0}, {150, 0}, {300, 0}});
    ASSERT_NEAR(s.GetTotalLength(), 300.0f, 1e-3f);
    // The strategy gets the spline's address; s is declared first and so outlives it.
    auto strategy = DoShaSplineStrategy::Create(&s, 2.0f);
    Core::Vector2 v;
    EXPECT_TRUE(strategy->Evaluate(v, 0.5f));
    EXPECT_NEAR(v.x, 150.0f, 1e-3f);
    // The strategy's time is the fraction times its duration: 0.5 * 2 = 1 second.
    EXPECT_FLOAT_EQ(strategy->GetCurrentTime(), 1.0f);

    Core::THolder<Core::DoBaseStrategy<Core::Vector2>> made;
    MakeShaSplineStrategy(made, &s, 0.0f); // no duration: stands at the end
    // The fraction 0.25 would give x = 75 on a timed path; with duration 0 it is ignored and the
    // end, 300, is returned. A division by that duration could otherwise leave a NaN.
    made->Evaluate(v, 0.25f);
    EXPECT_FLOAT_EQ(v.x, 300.0f);
    EXPECT_FALSE(std::isnan(v.y));
}

TEST(DoShaSplineStrategy, FlyActionFollowsThePath)
{
    ShaSpline s = Path({{0, 0}, {100, 100}, {200, 0}});
    Core::THolder<Core::CContainer> item = Core::CContainer::Create();
    Core::CActionWorker worker;
    // The action and the strategy are given the same 1 second. Scale, angle and alpha get
    // strategies that write nothing, so only the position moves.
    worker.AddAction(Core::CFlyAction::Create(item, 1.0f, DoShaSplineStrategy::Create(&s, 1.0f),
                                              Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                              Core::MakeDoNothingStrategyFloat(), false));
    worker.UpdateActions(0.5f);
    // The two segments mirror each other, so half the length is exactly the middle control point.
    EXPECT_NEAR(item->GetPosition().x, 100.0f, 1e-2f);
    EXPECT_NEAR(item->GetPosition().y, 100.0f, 1e-2f);
    worker.UpdateActions(0.5f);
    EXPECT_NEAR(item->GetPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(item->GetPosition().y, 0.0f, 1e-3f);
    worker.UpdateActions(0.5f);
    EXPECT_TRUE(worker.GetRunningActions().empty());
}

} // namespace
