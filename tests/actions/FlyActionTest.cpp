/*
 * Checks how fly actions change a container's position, scale, angle and alpha over time. The
 * action tests build a container, give the action a duration and start and end values through
 * strategies, advance it directly with Update or through a CActionWorker, and read the container
 * back. Expected values follow from elapsed time over duration, held at the end value. The worker
 * tests also cover what comes after the end: the action leaves the running list and gives up its
 * reference.
 */
#include "core2/ActionWorker.h"
#include "core2/Container.h"
#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;

// Runs a 0 to 1 fade and returns the alpha read after each update. The action must still be
// unfinished before every one of them, so a caller that expects it to finish passes the exact
// count: duration 1 with dt 0.25 takes 4.
std::vector<float> RunAlphaFly(float duration, bool ease, float dt, int updates, bool* finishedAtLast)
{
    THolder<Core::CContainer> c = Core::CContainer::Create();
    c->SetAlpha(0.0f);
    auto fly = Core::MakeFadeAction(c, duration, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), ease);
    std::vector<float> written;
    for (int i = 0; i < updates; ++i) {
        EXPECT_FALSE(fly->IsFinished()) << "update " << i;
        fly->Update(dt);
        written.push_back(c->GetAlpha());
    }
    *finishedAtLast = fly->IsFinished();
    return written;
}

TEST(FlyAction, WritesTheWorkedValues)
{
    struct Case {
        bool ease;
        std::vector<float> expected;
    };
    // The eased values are (1 - cos(pi * t)) / 2: at t = 0.25 that is (1 - 0.707107) / 2 =
    // 0.146447. At t = 0.5 both curves give 0.5.
    for (const Case& c : {Case{false, {0.25f, 0.5f, 0.75f, 1.0f}}, Case{true, {0.146447f, 0.5f, 0.853553f, 1.0f}}}) {
        bool finished = false;
        auto written = RunAlphaFly(1.0f, c.ease, 0.25f, 4, &finished);
        EXPECT_TRUE(finished);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(written[i], c.expected[i], 1e-5f) << "ease " << c.ease;
        EXPECT_EQ(written[3], 1.0f); // exactly the end value
    }
}

TEST(FlyAction, ZeroOrNegativeDurationJumpsToTheEnd)
{
    for (float duration : {0.0f, -1.0f}) {
        for (bool ease : {false, true}) {
            bool finished = false;
            auto written = RunAlphaFly(duration, ease, 0.1f, 1, &finished);
            EXPECT_TRUE(finished);
            EXPECT_EQ(written[0], 1.0f);
        }
    }
    // Elapsed time over duration would be 0 / 0 here, so a NaN would show up too.
    bool finished = false;
    auto written = RunAlphaFly(0.0f, false, 0.0f, 1, &finished); // even without time passing
    EXPECT_TRUE(finished);
    EXPECT_EQ(written[0], 1.0f);
}

TEST(FlyAction, MovesAllFourValues)
{
    THolder<Core::CContainer> c = Core::CContainer::Create();
    auto fly = Core::CFlyAction::Create(c, 2.0f, Core::DoLineStrategy<Core::Vector2>::Create({0, 0}, {100, 50}),
                                        Core::DoLineStrategy<Core::Vector2>::Create({1, 1}, {3, 2}),
                                        Core::DoLineStrategy<float>::Create(0.0f, 1.0f),
                                        Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false);
    // Half of the 2 seconds, so each strategy stands midway: scale x is 1 + 0.5 * (3 - 1) = 2.
    fly->Update(1.0f);
    EXPECT_FLOAT_EQ(c->GetPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(c->GetPosition().y, 25.0f);
    EXPECT_FLOAT_EQ(c->GetScale().x, 2.0f);
    EXPECT_FLOAT_EQ(c->GetScale().y, 1.5f);
    EXPECT_FLOAT_EQ(c->GetAngle(), 0.5f);
    EXPECT_FLOAT_EQ(c->GetAlpha(), 0.5f);
}

TEST(FlyAction, ScaleActionKeepsTheOtherValuesInAHalfTransparentContainer)
{
    THolder<Core::CContainer> parent = Core::CContainer::Create();
    // Multiplied with the parent's 0.5, the child's 0.8 would become 0.4, which the alpha check
    // below would catch.
    parent->SetAlpha(0.5f);
    THolder<Core::CContainer> c = Core::CContainer::Create();
    parent->AddChild(c);
    c->SetPositionXY(10.0f, 20.0f);
    c->SetAngle(0.3f);
    c->SetAlpha(0.8f);
    Core::CActionWorker worker;
    worker.AddAction(Core::MakeScaleAction(c, 1.0f, Core::DoLineStrategy<Core::Vector2>::Create({1, 1}, {2, 4}), true));
    // Two updates fill the 1 second; after the third, past the end, the worker's list must be
    // empty.
    for (int i = 0; i < 3; ++i)
        worker.UpdateActions(0.5f);
    EXPECT_TRUE(worker.GetRunningActions().empty());
    EXPECT_EQ(c->GetScale(), Core::Vector2(2.0f, 4.0f));
    EXPECT_EQ(c->GetPosition(), Core::Vector2(10.0f, 20.0f));
    EXPECT_FLOAT_EQ(c->GetAngle(), 0.3f);
    EXPECT_FLOAT_EQ(c->GetAlpha(), 0.8f); // its own alpha, not the world one
    c->Remove(false);
}

TEST(FlyAction, RotateActionTurnsOnlyTheAngle)
{
    THolder<Core::CContainer> c = Core::CContainer::Create();
    c->SetAlpha(0.4f);
    auto fly = Core::MakeRotateAction(c, 1.0f, Core::DoLineStrategy<float>::Create(0.0f, 2.0f), false);
    fly->Update(0.5f);
    EXPECT_FLOAT_EQ(c->GetAngle(), 1.0f);
    EXPECT_FLOAT_EQ(c->GetAlpha(), 0.4f);
    EXPECT_EQ(c->GetScale(), Core::Vector2(1.0f, 1.0f));
}

TEST(FlyAction, EndLetsTheComponentGo)
{
    THolder<Core::CContainer> c = Core::CContainer::Create();
    Core::CActionWorker worker;
    worker.AddAction(Core::MakeFadeAction(c, 0.1f, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
    // One reference is the local holder's, the other is held through the action.
    EXPECT_EQ(c->GetRefCount(), 2);
    worker.UpdateActions(0.2f);
    worker.UpdateActions(0.2f);
    EXPECT_EQ(c->GetRefCount(), 1);
}

TEST(FlyAction, DoNothingStrategiesKeepTheValue)
{
    float f = 3.0f;
    Core::Vector2 v{1.0f, 2.0f};
    EXPECT_FALSE(Core::MakeDoNothingStrategyFloat()->Evaluate(f, 0.5f));
    EXPECT_FALSE(Core::MakeDoNothingStrategyVector2()->Evaluate(v, 0.5f));
    EXPECT_EQ(f, 3.0f);
    EXPECT_EQ(v, Core::Vector2(1.0f, 2.0f));
}

} // namespace
