// The placeholder animations: the anchor that scene play hangs a picture under, and its moves.
#include "support/AmbienceFixtures.h"

#include "families/ambience/Placeholders.h"
#include "core2/Container.h"
#include "support/HeadlessEngineScope.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ISpy;

using namespace ambience_test;

namespace {
// Plays the placeholder animations and reads the position and angle of the container they move.
// PlaceOf wraps GetPlace, which wants a holder variable as its argument, so that a test can fetch
// the anchor in one expression; the returned holder owns a reference of its own. Each test fetches
// the anchor before Play and then compares it with the keys at chosen times. Whatever is added
// under the anchor moves with it.
Core::THolder<Core::CContainer> PlaceOf(CPlaceHolderAnimation& a)
{
    Core::THolder<Core::CContainer> place;
    return a.GetPlace(place);
}
} // namespace

TEST(Placeholders, FlyAwayRestsOnItsLastKeyUntilPlayedThenFliesFromTheOrigin)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CflyAway> fly = Anims::CflyAway::Create();
    Core::THolder<Core::CContainer> place = PlaceOf(*fly);
    ASSERT_TRUE(place);
    EXPECT_FALSE(fly->IsPlaying());
    // Time passes but the animation was not played, so the anchor must stay in the pose of its
    // last key.
    Advance(1.0f);
    EXPECT_EQ(place->GetPosition().x, -350.0f);
    EXPECT_EQ(place->GetPosition().y, -264.0f);
    EXPECT_FLOAT_EQ(place->GetAngle(), 0.920375f);

    fly->Play();
    // An update of zero seconds applies the first key without moving time on, which takes the
    // anchor from its resting pose to the origin.
    Core::AnimationUpdater::Update(0.0f);
    EXPECT_NEAR(place->GetPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(place->GetPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(place->GetAngle(), 0.0f, 1e-4f);
    Advance(0.75f);
    EXPECT_NEAR(place->GetPosition().x, -199.0f, 0.01f);
    EXPECT_NEAR(place->GetPosition().y, -83.0f, 0.01f);
    // The total is now 0.75 + 0.76 = 1.51 s, past the end, and the anchor is back in exactly the
    // pose it had before playing.
    Advance(0.76f);
    EXPECT_FALSE(fly->IsPlaying());
    EXPECT_EQ(place->GetPosition().x, -350.0f);
    EXPECT_EQ(place->GetPosition().y, -264.0f);
    EXPECT_FLOAT_EQ(place->GetAngle(), 0.920375f);
    fly->Remove(false);
}

TEST(Placeholders, GetPlaceHandsOutTheSameCountedAnchorAndAPictureUnderItFollows)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::Crattle> rattle = Anims::Crattle::Create();
    Core::THolder<Core::CContainer> first = PlaceOf(*rattle);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), L"Place");
    // Read while first is already held, so the second holder must raise it by exactly one.
    const auto count = first->GetRefCount();
    Core::THolder<Core::CContainer> second = PlaceOf(*rattle);
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_EQ(second->GetRefCount(), count + 1);
    EXPECT_EQ(rattle->GetChildren()[0].Get(), static_cast<Core::CComponent*>(first.Get()));

    Core::THolder<Core::CContainer> picture = Core::CContainer::Create();
    picture->SetPositionXY(100, 0);
    first->AddChild(Core::THolder<Core::CComponent>(picture));
    rattle->Play();
    Advance(0.07f);
    // The picture's own origin goes through its world matrix, which includes the anchor's turn. At
    // 0.07 s the angle is 0.0174533 radians, so the offset (100, 0) lands near (99.985, 1.745).
    Core::Vector2 world;
    Core::TransformPoint(world, Core::Vector2{0, 0}, picture->GetWorldMatrix());
    // Turned one degree clockwise about the anchor.
    EXPECT_NEAR(world.x, 100.0f * std::cos(0.0174533f), 1e-3f);
    EXPECT_NEAR(world.y, 100.0f * std::sin(0.0174533f), 1e-3f);
    rattle->Remove(false);
}

TEST(Placeholders, RattleAndPianoRattleMoveTheirAnchorByTheirKeys)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::Crattle> rattle = Anims::Crattle::Create();
    Core::THolder<Anims::Cpiano_rattle> piano = Anims::Cpiano_rattle::Create();
    Core::THolder<Core::CContainer> rocking = PlaceOf(*rattle);
    Core::THolder<Core::CContainer> shivering = PlaceOf(*piano);
    EXPECT_EQ(shivering->GetPosition().y, -1.0f) << "built a pixel up";
    rattle->Play();
    piano->Play();
    Advance(0.07f);
    EXPECT_NEAR(rocking->GetAngle(), 0.0174533f, 1e-5f);
    EXPECT_NEAR(shivering->GetPosition().y, -1.0f, 1e-3f);
    // The clock is at 0.07 + 0.13 = 0.2 s, where both movements have swung to the opposite side.
    Advance(0.13f);
    EXPECT_NEAR(rocking->GetAngle(), -0.0174533f, 1e-5f);
    EXPECT_NEAR(shivering->GetPosition().y, 1.0f, 1e-3f);
    // At 0.51 s both have ended. The piano anchor rests at 0 and not at the -1 it was built with,
    // so its built pose and its final pose differ.
    Advance(0.31f);
    EXPECT_FALSE(rattle->IsPlaying());
    EXPECT_FALSE(piano->IsPlaying());
    EXPECT_EQ(rocking->GetAngle(), 0.0f);
    EXPECT_EQ(shivering->GetPosition().y, 0.0f);
    rattle->Remove(false);
    piano->Remove(false);
}
