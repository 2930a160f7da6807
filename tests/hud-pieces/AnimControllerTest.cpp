/*
 * Feeds a controller hand-picked time steps over two bare animations and reads back their
 * positions. On both, 1 is the resting state, closed or unlocked, and 0 is open or locked. The
 * three objects are made anew for each test, so the steps inside one test add up from the resting
 * state.
 */
#include "game/scene/AnimController.h"

#include <gtest/gtest.h>

using namespace ISpy;

namespace {

class AnimControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = Core::Make<Core::CAnimation>();
        lock = Core::Make<Core::CAnimation>();
        controller = Core::Make<CAnimController>(panel, lock);
    }
    void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            controller->Update(dt);
    }
    Core::THolder<Core::CAnimation> panel;
    Core::THolder<Core::CAnimation> lock;
    Core::THolder<CAnimController> controller;
};

TEST_F(AnimControllerTest, StartsClosedAndOpensInPointThreeSeconds)
{
    EXPECT_FLOAT_EQ(panel->GetAnimPosition(), 1.0f);
    EXPECT_FLOAT_EQ(lock->GetAnimPosition(), 1.0f);
    controller->Open();
    Run(1, 0.15f);
    EXPECT_NEAR(panel->GetAnimPosition(), 0.5f, 1e-5f);
    Run(1, 0.15f);
    EXPECT_FLOAT_EQ(panel->GetAnimPosition(), 0.0f);
    EXPECT_FALSE(controller->IsOpening());
}

TEST_F(AnimControllerTest, ClosingHalfWayOpenRunsBackFromThere)
{
    controller->Open();
    // Opening takes 0.3 s, so 0.15 s leaves the panel at 0.5.
    Run(1, 0.15f);
    controller->Close();
    // The way back has the same speed: 0.075 / 0.3 = 0.25 on top of 0.5 gives 0.75. The next 0.1 s
    // would overshoot and stops at 1.
    Run(1, 0.075f);
    EXPECT_NEAR(panel->GetAnimPosition(), 0.75f, 1e-5f);
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(panel->GetAnimPosition(), 1.0f);
    EXPECT_FALSE(controller->IsClosing());
}

TEST_F(AnimControllerTest, ClosingWaitsForTheUnlock)
{
    controller->OpenAndLock();
    Run(1, 0.3f); // opening takes the frame
    Run(1, 0.1f); // then the lock moves in
    EXPECT_FLOAT_EQ(panel->GetAnimPosition(), 0.0f);
    EXPECT_FLOAT_EQ(lock->GetAnimPosition(), 0.0f);

    controller->Close();
    // Half a second is longer than the 0.3 s a free panel needs to close.
    Run(5, 0.1f);
    EXPECT_FLOAT_EQ(panel->GetAnimPosition(), 0.0f) << "never closes while locked";

    controller->CloseAndUnlock();
    // Half of the lock's 0.1 s; the panel starts closing after the lock has reached 1.
    Run(1, 0.05f);
    EXPECT_NEAR(lock->GetAnimPosition(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(panel->GetAnimPosition(), 0.0f);
    Run(1, 0.05f);
    EXPECT_FLOAT_EQ(lock->GetAnimPosition(), 1.0f);
    Run(1, 0.15f);
    EXPECT_NEAR(panel->GetAnimPosition(), 0.5f, 1e-5f);
}

} // namespace
