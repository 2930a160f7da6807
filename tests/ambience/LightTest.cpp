// The pulsing lights of five locations.
#include "support/AmbienceFixtures.h"

#include "families/ambience/Lights.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

using namespace ambience_test;

namespace {
// Checks looping lights that hold one sprite each, by reading that sprite's alpha and position at
// chosen times. Each test opens a HeadlessEngineScope before it creates a light, then moves time
// with Advance or jumps with SetPosition, and ends by calling Remove(false) on its lights. This
// helper returns the first child without looking at the count, so it needs a light that already
// has a child.
Core::THolder<Core::CComponent> Light(const Core::THolder<Core::CAnimation>& a) { return a->GetChildren()[0]; }
} // namespace

TEST(Lights, AllTenPlayForEverFromCreation)
{
    testsupport::HeadlessEngineScope engine;
    struct Case {
        Core::THolder<Core::CAnimation> light;
        float length;
        float alpha;
    };
    const Case cases[] = {
        {Anims::CWirelessRoom_light::Create(), 5, 1}, {Anims::CWHB_Back::Create(), 5, 1},
        {Anims::CVerandah_light_1::Create(), 20, 1},  {Anims::CTR_yellow::Create(), 10, 1},
        {Anims::CTR_Dust::Create(), 10, 1},           {Anims::CTR_blue::Create(), 15, 1},
        {Anims::CTCGR_Light_1::Create(), 7, 0.14f},   {Anims::CTCGR_Light_2::Create(), 7, 0.2f},
        {Anims::CTCGR_Light_3::Create(), 7, 0.2f},    {Anims::CTCGR_Light_4::Create(), 7, 0.4f},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.light->IsPlaying()) << c.length;
        // A loop count of -1 means the timeline repeats without end.
        EXPECT_EQ(c.light->GetLoops(), -1);
        EXPECT_EQ(c.light->GetLength(), c.length);
        ASSERT_EQ(c.light->GetChildCount(), 1u);
        EXPECT_EQ(Light(c.light)->GetName(), L"tempComponent0");
        EXPECT_FLOAT_EQ(Light(c.light)->GetAlpha(), c.alpha);
    }
    // Forty seconds in steps of 0.1 make two passes of the longest timeline (20 s) and eight of
    // the 5 s ones, so a light that stopped after one pass would fail the loop below.
    Advance(40.0f, 0.1f);
    for (const Case& c : cases) {
        EXPECT_TRUE(c.light->IsPlaying());
        c.light->Remove(false);
    }
}

TEST(Lights, TheWirelessRoomLightSlidesInDimmedAndJumpsBackAtTheEndOfAPass)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> light = Anims::CWirelessRoom_light::Create();
    Core::THolder<Core::CComponent> sprite = Light(light);
    EXPECT_EQ(sprite->GetPosition().x, -57.0f);
    EXPECT_EQ(sprite->GetPosition().y, -140.0f);
    Advance(2.4f, 0.1f);
    EXPECT_NEAR(sprite->GetPosition().x, -35.0f, 0.05f);
    EXPECT_NEAR(sprite->GetPosition().y, 0.0f, 0.3f);
    EXPECT_NEAR(sprite->GetAlpha(), 0.5f, 1e-3f);
    // The clock is now at 2.4 + 2.5 = 4.9 s, just short of the 5 s length, so the light is almost
    // back at full alpha.
    Advance(2.5f, 0.1f);
    EXPECT_NEAR(sprite->GetAlpha(), 1.0f, 0.02f);
    Advance(0.2f, 0.2f); // the frame that ends the pass
    EXPECT_NEAR(sprite->GetPosition().x, -57.0f, 0.05f);
    EXPECT_NEAR(sprite->GetPosition().y, -140.0f, 0.3f);
    EXPECT_NEAR(sprite->GetAlpha(), 1.0f, 1e-3f);
    light->Remove(false);
}

TEST(Lights, GeneralRoomLightsGoOutAtTheirMiddleKey)
{
    testsupport::HeadlessEngineScope engine;
    struct Case {
        Core::THolder<Core::CAnimation> light;
        float seconds;
    };
    const Case cases[] = {
        {Anims::CTCGR_Light_1::Create(), 3.64f},
        {Anims::CTCGR_Light_2::Create(), 3.5f},
        {Anims::CTCGR_Light_3::Create(), 3.64f},
        {Anims::CTCGR_Light_4::Create(), 3.5f},
    };
    for (const Case& c : cases) {
        // SetPosition takes a fraction of the length, not seconds: for a 7 s light, 3.64 s becomes
        // 0.52 and 3.5 s becomes 0.5.
        c.light->SetPosition(c.seconds / 7.0f);
        EXPECT_NEAR(Light(c.light)->GetAlpha(), 0.0f, 1e-5f) << c.seconds;
        c.light->Remove(false);
    }
    Core::THolder<Core::CAnimation> light2 = Anims::CTCGR_Light_2::Create();
    Core::THolder<Core::CAnimation> light1 = Anims::CTCGR_Light_1::Create();
    // The same dark keys are now reached by playing. Seventy steps of 0.05 bring both lights to
    // 3.5 s, where light2 is out; two more of 0.07 reach 3.64 s for light1, so light2 has to be
    // checked first.
    Advance(3.5f, 0.05f);
    EXPECT_NEAR(Light(light2)->GetAlpha(), 0.0f, 1e-4f);
    Advance(0.14f, 0.07f);
    EXPECT_NEAR(Light(light1)->GetAlpha(), 0.0f, 1e-4f);
    light1->Remove(false);
    light2->Remove(false);
}

TEST(Lights, TheVerandahLightRisesLinearlyBetweenItsSecondAndThirdKeys)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> light = Anims::CVerandah_light_1::Create();
    Advance(0.8f, 0.1f);
    // The check comes before the step, so i = 0 tests the key at 0.8 s itself and i = 8 the key at
    // 1.6 s. Halfway, i = 4 expects 0.25 + 0.5 * 4 / 8 = 0.5 at 1.2 s.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_NEAR(Light(light)->GetAlpha(), 0.25f + 0.5f * static_cast<float>(i) / 8.0f, 1e-3f) << i;
        Advance(0.1f, 0.1f);
    }
    light->Remove(false);
}
