// The particle holders: where they put their effect and how their timelines run.
#include "support/AmbienceFixtures.h"

#include "families/ambience/ParticleHolders.h"
#include "core2/Sprite.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

using namespace ambience_test;

// Runs holder animations that carry particle components and checks where the effects sit and when
// they stop. GetRole finds the particle child by type and name, and its emitter is then watched
// beside the holder's own timeline. The two are separate: an effect runs while the timeline stands
// still, and stops when the holder is removed. Each test loads the manager before it creates a
// holder, since the emitter is looked up during creation.
TEST(ParticleHolders, TheWirelessSparkShowsItsEffectWithItsTimelineStoppedAndStaysInPlace)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    Core::THolder<Anims::CWR_Spark> holder = Anims::CWR_Spark::Create();
    EXPECT_FALSE(holder->IsPlaying());
    Core::THolder<Anims::CMagicParticle> spark = holder->GetRole<Anims::CMagicParticle>(L"Spark");
    ASSERT_TRUE(spark);
    ASSERT_TRUE(spark->GetEmitter());
    EXPECT_EQ(spark->GetEmitter()->GetState(), MP_Emitter::Running);
    EXPECT_EQ(spark->GetPosition().x, 211.0f);
    EXPECT_EQ(spark->GetPosition().y, -217.0f);
    holder->Play();
    // These steps bring the clock to 0, 0.5 and 1.0 s. The position is compared exactly each time,
    // so the timeline may not shift the effect even slightly.
    for (float t : {0.0f, 0.5f, 0.5f}) {
        Advance(t);
        EXPECT_EQ(spark->GetPosition().x, 211.0f);
        EXPECT_EQ(spark->GetPosition().y, -217.0f);
    }
    // At 1.02 s the timeline has ended, yet the emitter still runs: the end of the animation alone
    // does not stop the effect.
    Advance(0.02f);
    EXPECT_FALSE(holder->IsPlaying());
    EXPECT_EQ(spark->GetPosition().x, 211.0f);
    EXPECT_EQ(spark->GetPosition().y, -217.0f);
    EXPECT_EQ(spark->GetEmitter()->GetState(), MP_Emitter::Running);
    holder->Remove(false);
}

TEST(ParticleHolders, APlayedSteamWithAutoRemoveLeavesItsParentAfterOneSecondAndItsCopyStops)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    Core::THolder<Core::CContainer> scene = Core::CContainer::Create();
    Core::THolder<Anims::CTR_Steam> holder = Anims::CTR_Steam::Create();
    scene->AddChild(Core::THolder<Core::CComponent>(holder));
    // With this set, the holder takes itself out of its parent when its timeline ends, so the test
    // needs no Remove call.
    holder->SetAutoRemove(true);
    // Taken before playing, because the emitter has to be examined after the holder has left the
    // scene.
    Core::THolder<MP_Emitter> copy = holder->GetRole<Anims::CMagicParticle>(L"TR_PipeSteam")->GetEmitter();
    ASSERT_TRUE(copy);
    holder->Play();
    // The two steps stand on either side of the one-second end: at 0.99 s the holder is still a
    // child, and at 1.01 s it is gone.
    Advance(0.99f);
    EXPECT_EQ(scene->GetChildCount(), 1u);
    EXPECT_EQ(copy->GetState(), MP_Emitter::Running);
    Advance(0.02f);
    EXPECT_EQ(scene->GetChildCount(), 0u);
    EXPECT_EQ(copy->GetState(), MP_Emitter::Stopped);
    EXPECT_EQ(LoopMode(copy), 0);
    EXPECT_FALSE(InManager(copy));
}

TEST(ParticleHolders, BathSteamAndVerandahRaysLoopForEver)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    Core::THolder<Anims::CSB_Steam> steam = Anims::CSB_Steam::Create();
    Core::THolder<Anims::CVerandah_light_2> rays = Anims::CVerandah_light_2::Create();
    // Both pointers are cast to the base class because the elements of a braced list in a
    // range-for must have one type.
    for (Core::CAnimation* a :
         {static_cast<Core::CAnimation*>(steam.Get()), static_cast<Core::CAnimation*>(rays.Get())}) {
        EXPECT_TRUE(a->IsPlaying());
        EXPECT_EQ(a->GetLoops(), -1);
    }
    // Five hundred frames of 0.05 s.
    Advance(25.0f, 0.05f);
    EXPECT_TRUE(steam->IsPlaying());
    EXPECT_TRUE(rays->IsPlaying());
    steam->Remove(false);
    rays->Remove(false);
}

TEST(ParticleHolders, TheVerandahRaysBreatheAndKeepTheirFog)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    Core::THolder<Anims::CVerandah_light_2> rays = Anims::CVerandah_light_2::Create();
    ASSERT_EQ(rays->GetChildCount(), 4u);
    // A reference to the holder's own list, so it is valid only while rays exists. Children 0 to 2
    // are the pulsing ones and child 3 is the fog.
    const auto& children = rays->GetChildren();
    EXPECT_EQ(children[0]->GetAlpha(), 0.25f);
    EXPECT_EQ(children[1]->GetAlpha(), 0.75f);
    EXPECT_EQ(children[2]->GetAlpha(), 1.0f);
    Core::THolder<Anims::CMagicParticle> fog = rays->GetRole<Anims::CMagicParticle>(L"Fog");
    ASSERT_TRUE(fog);
    EXPECT_EQ(children[3].Get(), static_cast<Core::CComponent*>(fog.Get()));
    EXPECT_TRUE(fog->GetEmitter());
    EXPECT_EQ(fog->GetPosition().x, 141.0f);
    EXPECT_EQ(fog->GetPosition().y, 50.0f);
    // By 2.2 s the first child has brightened from 0.25 to 0.5, while the second has dimmed from
    // 0.75 to 0.5 and the third from 1.0 to 0.75, so they do not pulse in unison.
    Advance(2.2f);
    EXPECT_NEAR(children[0]->GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(children[1]->GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(children[2]->GetAlpha(), 0.75f, 1e-4f);
    rays->Remove(false);
}

TEST(ParticleHolders, EachHolderPutsItsEffectAtItsSpot)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    struct Case {
        Core::THolder<Core::CAnimation> holder;
        // Serves as both the component's name and its asset name; both are checked against it.
        const wchar_t* child;
        float x, y;
    };
    // All nine holders are created before the first check, so their effects run side by side until
    // the loop removes each one.
    const Case cases[] = {
        {Anims::CTR_Steam::Create(), L"TR_PipeSteam", 0, 0},
        {Anims::CSB_Steam::Create(), L"BathSteam", 0, 0},
        {Anims::CCR_Steam::Create(), L"ConrtolRoomSteam", 0, 0},
        {Anims::CWR_Spark::Create(), L"Spark", 211, -217},
        {Anims::CFCG_Fire1::Create(), L"FCG_Fire_particle_1", -363, -144},
        {Anims::CFCG_Fire2::Create(), L"FCG_Fire_particle_2", 11, -115},
        {Anims::CFCG_Fire3::Create(), L"FCG_Fire_particle_3", 50, -20},
        {Anims::CFCG_Fire4::Create(), L"FCG_Fire_particle_4", -80, 75},
        {Anims::CFCB_par::Create(), L"FCB_par_particle", -227, -346},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.holder->GetChildCount(), 1u);
        // The count was asserted first, so index 0 exists. A child of another type gives an empty
        // holder and ends the test at the next line.
        Core::THolder<Anims::CMagicParticle> p = Core::DynamicCast<Anims::CMagicParticle>(c.holder->GetChildren()[0]);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetName(), c.child);
        EXPECT_EQ(p->GetAssetName(), c.child);
        // The effect is found by its asset name, so the spelling must match the loaded effect
        // letter for letter, ConrtolRoomSteam included.
        EXPECT_TRUE(p->GetEmitter());
        EXPECT_EQ(p->GetPosition().x, c.x);
        EXPECT_EQ(p->GetPosition().y, c.y);
        c.holder->Remove(false);
    }
}
