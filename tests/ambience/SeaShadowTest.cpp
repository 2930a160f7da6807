// The main menu's sea and the fireplace's shadow.
#include "support/AmbienceFixtures.h"

#include "families/ambience/SeaShadow.h"
#include "core2/AnimationUpdater.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <string>

using namespace ambience_test;

// Checks a sea of twenty still tiles and a shadow whose alpha flickers in a loop. The sea is built
// both at once and through the shared WarmUpQueue, and both ways must give the same children in
// the same order. It has no length and is not registered with the updater, so passing time leaves
// it alone. The shadow is tested first by jumping along its timeline and then by playing it.
TEST(Sea, TwentyTilesStepwiseOrAtOnceAndNeverUpdated)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CSea> atOnce = Anims::CSea::CreateChild(false);
    Core::THolder<Anims::CSea> stepwise = Anims::CSea::CreateChild(true);
    EXPECT_EQ(stepwise->GetBuildStepCount(), 20);
    auto& queue = WarmUpQueue::Instance();
    // One call to the queue builds one tile, so after call number step there must be exactly that
    // many children.
    for (std::size_t step = 1; step <= 20; ++step) {
        queue.ProcessOne();
        ASSERT_EQ(stepwise->GetChildCount(), step);
    }
    // The component may stay queued after its last tile; the limit of 10 keeps the loop finite.
    for (int frames = 0; !queue.IsEmpty() && frames < 10; ++frames)
        queue.ProcessOne();
    for (const Anims::CSea* sea : {atOnce.Get(), stepwise.Get()}) {
        ASSERT_EQ(sea->GetChildCount(), 20u);
        for (std::size_t i = 0; i < 20; ++i) {
            EXPECT_EQ(sea->GetChildren()[i]->GetName(), L"tempComponent" + std::to_wstring(i));
            EXPECT_EQ(sea->GetChildren()[i]->GetScale().x, 256.0f);
        }
        const auto& last = sea->GetChildren()[19];
        EXPECT_EQ(last->GetPosition().x, 640.0f);
        EXPECT_EQ(last->GetPosition().y, 256.0f);
        // Compared exactly: floats near 256 lie about 0.00003 apart, so this value is distinct
        // from the -256 of tile 0.
        EXPECT_EQ(sea->GetChildren()[9]->GetPosition().y, -256.0001f);
        EXPECT_EQ(sea->GetLength(), 0.0f);
        EXPECT_FALSE(sea->IsPlaying());
        EXPECT_FALSE(Core::AnimationUpdater::Contains(sea));
    }
    Advance(1.0f);
    EXPECT_EQ(atOnce->GetChildren()[0]->GetPosition().x, -384.0f);
    EXPECT_EQ(atOnce->GetChildren()[0]->GetPosition().y, -256.0f);
    atOnce->Remove(false);
    stepwise->Remove(false);
}

TEST(Shadow, FlickersUnevenlyEveryEightTenthsOfASecond)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::Cshadow> shadow = Anims::Cshadow::CreateChild(false);
    ASSERT_EQ(shadow->GetChildCount(), 1u);
    Core::THolder<Core::CComponent> picture = shadow->GetChildren()[0];
    EXPECT_EQ(picture->GetScale().x, 448.0f);
    EXPECT_EQ(picture->GetScale().y, 140.0f);
    EXPECT_TRUE(shadow->IsPlaying());
    EXPECT_EQ(shadow->GetLoops(), -1);
    struct Case {
        float seconds, alpha;
    };
    for (const Case c :
         {Case{0.32f, 0.4f}, Case{0.368f, 0.5f}, Case{0.688f, 1.0f}, Case{0.75f, 1.0f}, Case{0.8f, 1.0f}}) {
        // SetPosition takes a fraction of the 0.8 s length: 0.32 s becomes 0.4 and 0.368 s becomes
        // 0.46.
        shadow->SetPosition(c.seconds / 0.8f);
        EXPECT_NEAR(picture->GetAlpha(), c.alpha, 1e-4f) << c.seconds;
    }
    // The last case left the timeline at its end, so playing runs on into a new pass. Sixteen
    // steps of 0.02 reach 0.32 s, and two of 0.024 then reach 0.368 s.
    Advance(0.32f, 0.02f);
    EXPECT_NEAR(picture->GetAlpha(), 0.4f, 1e-3f);
    Advance(0.048f, 0.024f);
    EXPECT_NEAR(picture->GetAlpha(), 0.5f, 1e-3f);
    // Another 1.6 s is two full passes, which the endless loop must survive.
    Advance(1.6f, 0.02f);
    EXPECT_TRUE(shadow->IsPlaying());
    shadow->Remove(false);
}
