/*
 * Checks a sprite whose angle wipes it away by moving quad corner 2 towards corner 0, in texture
 * and screen space alike, from the full quad at angle 0 to no area at pi/2.
 */
#include "game/scene/TriangleSprite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace ISpy;

namespace {

// Twice the signed area of the quad (0, 1, 2, 3), in texture coordinates.
float TextureArea(const EngineQuad& q)
{
    float area = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const EngineVertex& a = q.v[i];
        const EngineVertex& b = q.v[(i + 1) % 4];
        area += a.tx * b.ty - b.tx * a.ty;
    }
    return area / 2.0f;
}

TEST(TriangleSpriteTest, TheWipeCornerTravelsToTheFirstCorner)
{
    struct Case {
        float angle;
        float u2, v2, area;
    };
    const float h = std::numbers::sqrt2_v<float> / 2.0f;
    // At pi/4 the corner is about (0.707, 0.293). With the other corners at (0, 0), (1, 0) and (0,
    // 1), the cross terms are 0, 0.293, 0.707 and 0, which gives the area 0.5.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, 1.0f},
        {std::numbers::pi_v<float> / 4, h, 1.0f - h, 0.5f},
        {std::numbers::pi_v<float> / 2, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        auto sprite = Core::Make<CTriangleSprite>();
        sprite->SetPosition(Core::Vector2{100, 50});
        sprite->SetScaleXY(20, 10);
        sprite->SetAlpha(0.5f);
        sprite->SetAngle(c.angle);
        sprite->Render();
        const EngineQuad& q = sprite->GetQuad();
        EXPECT_NEAR(q.v[2].tx, c.u2, 1e-5f) << c.angle;
        EXPECT_NEAR(q.v[2].ty, c.v2, 1e-5f) << c.angle;
        // The shown area: at a quarter turn exactly the top-left half (the corner on the diagonal).
        EXPECT_NEAR(std::fabs(TextureArea(q)), c.area, 1e-5f) << c.angle;
        // Screen and texture must move together or the picture would stretch: u 0.707 on a width
        // of 20 around x 100 gives about 104.14.
        EXPECT_NEAR(q.v[2].x, 100 + (c.u2 - 0.5f) * 20, 1e-3f);
        EXPECT_NEAR(q.v[2].y, 50 + (c.v2 - 0.5f) * 10, 1e-3f);
        EXPECT_FLOAT_EQ(q.v[0].x, 90.0f);
        EXPECT_FLOAT_EQ(q.v[3].y, 55.0f);
        for (const auto& v : q.v)
            EXPECT_EQ(v.col, 0x7FFFFFFFu);
        EXPECT_EQ(q.blendSrc, 1);
        EXPECT_EQ(q.blendDst, 6);
        EXPECT_FALSE(sprite->HitTest({100, 50}));
    }
}

} // namespace
