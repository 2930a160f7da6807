// The hint button: glow and emitter travel the wheel's arc as its owner moves the timeline, and only
// the rotated hit box takes the mouse.
#include "HudFixture.h"
#include "families/layouts/Hud.h"
#include "core2/InputManager.h"
#include "core2/Sprite.h"
#include "platform/ContentResolver.h"
#include "support/ControlTestBase.h"

#include <cmath>

namespace hudlooks {
namespace {

using Core::THolder;

class HintButtonLookTest : public HudTest {};

TEST_F(HintButtonLookTest, GlowAndEmitterShowOnlyBetweenTheEnds)
{
    THolder<Anims::CHintButton> hint = Anims::CHintButton::CreateChild(false);
    const THolder<Core::CComponent> glow = hint->GetRole(L"Glow");
    const THolder<Core::CComponent> particle = hint->GetRole(L"HintParticle");
    ASSERT_TRUE(glow);
    ASSERT_TRUE(Core::DynamicCast<Anims::CHintParticle>(particle));
    EXPECT_FLOAT_EQ(glow->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(particle->GetAlpha(), 0.0f);
    EXPECT_FALSE(hint->IsPlaying());
    const struct {
        float position;
        float alpha;
    } cases[] = {{0.0f, 0.0f}, {0.02f, 0.5f}, {0.04f, 1.0f}, {0.5f, 1.0f}, {0.98f, 1.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        hint->SetPosition(c.position);
        EXPECT_NEAR(glow->GetAlpha(), c.alpha, 1e-5f);
        EXPECT_NEAR(particle->GetAlpha(), c.alpha, 1e-5f);
    }
    // Over the top of the wheel to its left end.
    hint->SetPosition(0.5f);
    ExpectPose(*glow, {10.5f, 1, 50, 66, 0.2394477f, 1});
    ExpectPose(*particle, {11.5f, 1, 1, 1, -0.7853982f, 1});
    hint->SetPosition(1.0f);
    ExpectPose(*glow, {-91, -26, 50, 66, -0.5447103f, 0});
    ExpectPose(*particle, {-89, -27, 1, 1, -1.570796f, 0});
    hint->Remove(false);
}

// A point of the wheel, relative to the button, that lies outside the box turned around (-19, -17).
bool OutsideHitBox(float x, float y)
{
    const float a = 0.3645685f;
    const float dx = x + 19.0f;
    const float dy = y + 17.0f;
    const float u = dx * std::cos(a) + dy * std::sin(a);
    const float v = -dx * std::sin(a) + dy * std::cos(a);
    return std::fabs(u) > 64.0f * 1.5594f / 2.0f || std::fabs(v) > 64.0f * 0.5028492f / 2.0f;
}

class HintButtonMouseTest : public testsupport::ControlTestBase {
protected:
    void SetUp() override
    {
        ControlTestBase::SetUp();
        platform::SetContentRoot(kDemoContent);
        Anims::InitTextureResources();
    }
};

TEST_F(HintButtonMouseTest, OpaqueWheelOutsideTheHitBoxMisses)
{
    THolder<Anims::CHintButton> hint = Root(Anims::CHintButton::CreateChild(false));
    const Core::Vector2 origin{300, 300};
    hint->SetPositionXY(origin.x, origin.y);
    const THolder<Core::CComponent> wheel = hint->GetRole(L"Wheel");
    ASSERT_EQ(hint->GetHitTarget(), hint->GetRole(L"HitBox"));

    // The first opaque point of the wheel below the box.
    Core::Vector2 onWheel{};
    bool found = false;
    for (float y = 30; y < 100 && !found; y += 2) {
        const Core::Vector2 p{origin.x + 22, origin.y + y};
        if (OutsideHitBox(22, y) && wheel->HitTest(p)) {
            onWheel = p;
            found = true;
        }
    }
    ASSERT_TRUE(found) << "no opaque wheel pixel below the hit box";
    Frame(*hint, {onWheel.x, onWheel.y, true}, 0.016f);
    EXPECT_FALSE(hint->IsHovered());
    EXPECT_FALSE(hint->IsPressed());
    Frame(*hint, {onWheel.x, onWheel.y, false, true}, 0.016f);

    // The box's own centre takes the press.
    Frame(*hint, {origin.x - 19, origin.y - 17, true}, 0.016f);
    EXPECT_TRUE(hint->IsHovered());
    EXPECT_TRUE(hint->IsPressed());
}

} // namespace
} // namespace hudlooks
