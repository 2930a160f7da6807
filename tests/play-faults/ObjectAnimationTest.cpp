// Script action 33: an object rattles, shivers or flies away on screen, drawn frame by frame; and
// shadows that never catch the pointer.
#include "core2/AnimationUpdater.h"
#include "core2/Matrix3x3.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "core2/TextureResource.h"
#include "support/scene/InteractiveSceneTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace testsupport::scene;

// Where a texture's quad was drawn: its centre and the angle of its top edge.
struct Drawn {
    Core::Vector2 centre;
    float angle = 0;
};

class ObjectAnimationTest : public InteractiveSceneTest {
protected:
    void TearDown() override
    {
        if (m_scene) m_scene->Clear();
        InteractiveSceneTest::TearDown();
    }

    // Starts the scene and draws its root into a scene of its own, placed as the game screen
    // places them: the root at the screen's centre, the scene back at the corner.
    void StartDrawn()
    {
        if (m_scene) m_scene->Clear();
        Start();
        m_scene = Core::CScene::Create();
        Player().GetRoot()->SetPositionXY(512, 384);
        Player().GetSceneAnimation()->SetPositionXY(-512, -384);
        Player().GetRoot()->SetScene(m_scene);
    }

    // Frames of 0.01 s as the program runs them: the playing animations, then the scene player.
    void Play(float seconds)
    {
        for (; seconds > 1e-4f; seconds -= 0.01f) {
            Core::AnimationUpdater::Update(0.01f);
            Advance(0.01f);
        }
    }

    // The picture's texture of the object (its copy shares it).
    HTEXTURE TextureOf(const std::string& name)
    {
        for (const auto& part : Object(name)->GetVisual()->GetChildren())
            if (auto sprite = Core::DynamicCast<Core::CSprite>(part); sprite && sprite->GetResource())
                return sprite->GetResource()->GetQuad().tex;
        return 0;
    }

    // One frame drawn; where the texture's quad went, if it was drawn.
    std::optional<Drawn> Draw(HTEXTURE texture)
    {
        engine->ClearRecord();
        engine->Gfx_BeginScene();
        m_scene->Render();
        engine->Gfx_EndScene();
        for (const platform::RecordedQuad& q : engine->Quads()) {
            if (q.quad.tex != texture) continue;
            Drawn d;
            for (const EngineVertex& v : q.quad.v) {
                d.centre.x += v.x / 4;
                d.centre.y += v.y / 4;
            }
            d.angle = std::atan2(q.quad.v[1].y - q.quad.v[0].y, q.quad.v[1].x - q.quad.v[0].x);
            return d;
        }
        return std::nullopt;
    }

    Core::THolder<Core::CScene> m_scene;
};

struct Track {
    std::vector<Drawn> frames; // every frame on which the copy was drawn, in order
    float minY = 1e9f, maxY = -1e9f, minAngle = 1e9f, maxAngle = -1e9f;
};

TEST_F(ObjectAnimationTest, PlaceholderAnimationsMoveTheObjectsCopyAndEndOnTheirLastKey)
{
    struct Case {
        const char* animation;
        float length;
        Core::Vector2 lastOffset; // the anchor's last key
        float lastAngle;
        float minDy, maxDy, minAngle, maxAngle; // reached during the play
        float pixels, radians;                  // how near, one frame of 0.01 s apart
    };
    const float degree = 0.0174533f;
    const Case cases[] = {
        {"rattle", 0.5f, {0, 0}, 0, 0, 0, -degree, degree, 0.1f, 1e-3f},
        {"piano_rattle", 0.5f, {0, 0}, 0, -1, 1, 0, 0, 0.1f, 1e-3f},
        {"flyAway", 1.5f, {-350, -264}, 0.920375f, -264, 0, 0, 0.920375f, 4.0f, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        StartDrawn();
        Draw(0); // the pictures load on their first draw
        const HTEXTURE texture = TextureOf("it_key");
        ASSERT_NE(texture, 0u);
        const std::optional<Drawn> before = Draw(texture);
        ASSERT_TRUE(before);
        Core::Vector2 origin; // the object's origin on screen, about which the anchor turns
        Core::TransformPoint(origin, Core::Vector2{0, 0}, Object("it_key")->GetWorldMatrix());

        strategy->RunActions(Object("it_key"), {Action(33, c.animation)});
        EXPECT_FALSE(Object("it_key")->IsVisible());
        Track track;
        for (float t = 0; t < c.length + 0.2f; t += 0.01f) {
            Play(0.01f);
            if (!Object("it_key")->IsVisible()) {
                std::optional<Drawn> d = Draw(texture);
                ASSERT_TRUE(d) << "the copy is not drawn at " << t;
                track.frames.push_back(*d);
                track.minY = std::min(track.minY, d->centre.y - before->centre.y);
                track.maxY = std::max(track.maxY, d->centre.y - before->centre.y);
                track.minAngle = std::min(track.minAngle, d->angle - before->angle);
                track.maxAngle = std::max(track.maxAngle, d->angle - before->angle);
            }
        }
        ASSERT_GT(track.frames.size(), 10u);
        EXPECT_NEAR(track.minY, c.minDy, c.pixels);
        EXPECT_NEAR(track.maxY, c.maxDy, c.pixels);
        EXPECT_NEAR(track.minAngle, c.minAngle, c.radians);
        EXPECT_NEAR(track.maxAngle, c.maxAngle, c.radians);

        // The last frame of the play shows the copy where the anchor's last key puts it.
        const Drawn& last = track.frames.back();
        const float cs = std::cos(c.lastAngle), sn = std::sin(c.lastAngle);
        const Core::Vector2 from{before->centre.x - origin.x, before->centre.y - origin.y};
        EXPECT_NEAR(last.centre.x, origin.x + c.lastOffset.x + cs * from.x - sn * from.y, 4.0f);
        EXPECT_NEAR(last.centre.y, origin.y + c.lastOffset.y + sn * from.x + cs * from.y, 4.0f);
        EXPECT_NEAR(last.angle - before->angle, c.lastAngle, 0.02f);

        // Then the object itself is back where it was, and the scene listens again.
        EXPECT_TRUE(Object("it_key")->IsVisible());
        const std::optional<Drawn> after = Draw(texture);
        ASSERT_TRUE(after);
        EXPECT_FLOAT_EQ(after->centre.x, before->centre.x);
        EXPECT_FLOAT_EQ(after->centre.y, before->centre.y);
        EXPECT_FALSE(Player().TestFlags(8) || Player().TestFlags(4));
    }
}

TEST_F(ObjectAnimationTest, TheNamedObjectPlaysAndTheSceneIgnoresThePlayerMeanwhile)
{
    Event("shake", {Action(33, "it_box-rattle")});
    StartDrawn();
    strategy->RunEventKey("shake");
    EXPECT_TRUE(Object("it_key")->IsVisible());
    EXPECT_FALSE(Object("it_box")->IsVisible());
    EXPECT_TRUE(Player().TestFlags(8) && Player().TestFlags(4));
    Draw(0);
    EXPECT_TRUE(Draw(TextureOf("it_box")));
    Play(0.6f);
    EXPECT_TRUE(Object("it_box")->IsVisible());
    EXPECT_FALSE(Player().TestFlags(8) || Player().TestFlags(4));
}

TEST_F(ObjectAnimationTest, UnknownAnimationsAndObjectsLeaveTheSceneAsItWas)
{
    for (const char* name : {"wobble", "it_nothing-rattle"}) {
        SCOPED_TRACE(name);
        StartDrawn();
        const std::size_t children = Player().GetRoot()->GetChildren().size();
        strategy->RunActions(Object("it_key"), {Action(33, name)});
        EXPECT_TRUE(Object("it_key")->IsVisible());
        EXPECT_EQ(Player().GetRoot()->GetChildren().size(), children);
        EXPECT_FALSE(Player().TestFlags(8) || Player().TestFlags(4));
    }
}

// Shadows: clickable objects whose names end with "_shadow", in any case, never catch the pointer.
TEST_F(ObjectAnimationTest, ClickableShadowsNeverCatchThePointer)
{
    struct Case {
        const char* name;
        std::vector<std::string> kinds;
        bool muted;
    };
    const std::vector<Case> cases = {
        {"it_key_shadow", {"ClickableObject"}, true},
        {"it_box_SHADOW", {"ClickableObject", "InteractiveObject"}, true},
        {"deco_shadow", {"InteractiveObject"}, false},
        {"it_shadowy", {"ClickableObject"}, false},
    };
    float x = 100;
    for (const Case& c : cases) {
        layers.push_back({c.name, std::string(c.name) + ".png", 5, x, 500, 40, 40});
        data.push_back({c.name, c.kinds});
        Scenario().State("Deck_0", c.name, true, true).ObjectDef("Deck_0", c.name);
        x += 100;
    }
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = Object(c.name);
        ASSERT_TRUE(object);
        auto sprite = Core::DynamicCast<Core::CSprite>(object->GetVisual()->GetChildren().front());
        ASSERT_TRUE(sprite && sprite->GetResource());
        EXPECT_EQ(sprite->GetResource()->GetHitMode() == Core::CTextureResource::HitNever, c.muted);
        Core::Vector2 centre;
        Core::TransformPoint(centre, Core::Vector2{0, 0}, sprite->GetWorldMatrix());
        EXPECT_EQ(object->HitTest(centre), !c.muted);
    }
}

} // namespace
