// One batch of ten thousand turned sprites over a small screen, most opaque, some see-through: the
// depth pass draws its opaque quads last first and then the blended ones, in pieces that go round
// the vertex ring more than once, and still shows the pixels of drawing every quad in order.
#include "engine-gl/GlFixture.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kStackWidth = 160, kStackHeight = 120;
constexpr int kSprites = 10000;

class DeepStackTest : public enginegl::GlEngineTest {
protected:
    // Opaque texels, each unlike its neighbours.
    HTEXTURE NoisePicture(int side)
    {
        std::mt19937 random(7);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
        for (std::uint32_t& p : pixels)
            p = (random() & 0x00FFFFFFu) | 0xFF000000u;
        return PictureTexture(side, side, pixels);
    }

    // Turned, so that no sprite hides or cuts another and all of them stay in one batch.
    static EngineQuad TurnedSprite(HTEXTURE tex, float side, float cx, float cy, float angle, std::uint32_t colour)
    {
        const float c = std::cos(angle) * side / 2, s = std::sin(angle) * side / 2;
        const float dx[4] = {-c + s, c + s, c - s, -c - s};
        const float dy[4] = {-s - c, s - c, s + c, -s + c};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        EngineQuad q;
        for (int k = 0; k < 4; ++k)
            q.v[k] = {cx + dx[k], cy + dy[k], 0.5f, colour, us[k], vs[k]};
        q.tex = tex;
        return q;
    }

    std::vector<std::uint32_t> DrawScene(HTEXTURE tex)
    {
        std::mt19937 random(11);
        engine->Gfx_BeginScene(0);
        engine->Gfx_Clear(0xFF102030);
        engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
        for (int i = 0; i < kSprites; ++i) {
            // Opaque white, tinted, or partly see-through (blended among the opaque ones).
            const std::uint32_t looks[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFC08040u, 0xB0FFFFFFu};
            const std::uint32_t colour = looks[random() % 4];
            const auto cx = static_cast<float>(random() % kStackWidth);
            const auto cy = static_cast<float>(random() % kStackHeight);
            const float angle = 0.1f + static_cast<float>(random() % 600) / 100.0f;
            const EngineQuad q = TurnedSprite(tex, 14.0f, cx, cy, angle, colour);
            engine->Gfx_RenderQuad(&q);
        }
        return EndScenePixels(0);
    }
};

TEST_F(DeepStackTest, ABatchLargerThanTheRingDrawsThePixelsOfEveryQuadInOrder)
{
    Start({kStackWidth, kStackHeight, true});
    if (IsSkipped()) return;
    platform::gl::SetCapturePresents(true);
    const HTEXTURE tex = NoisePicture(16);
    std::vector<std::uint32_t> drawn[2];
    for (const bool on : {false, true}) {
        platform::gl::SetCoverPlanning(on);
        const platform::gl::GlDrawStats before = platform::gl::DrawStats();
        drawn[on] = DrawScene(tex);
        const platform::gl::GlDrawStats after = platform::gl::DrawStats();
        if (on) {
            EXPECT_EQ(after.stackedQuads - before.stackedQuads, static_cast<std::uint64_t>(kSprites));
            EXPECT_EQ(after.drawCalls - before.drawCalls, 1u) << "the sprites were not one batch";
        }
    }
    platform::gl::SetCoverPlanning(true);
    platform::gl::SetCapturePresents(false);
    ASSERT_EQ(drawn[0].size(), drawn[1].size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < drawn[0].size(); ++i)
        differing += drawn[0][i] != drawn[1][i];
    EXPECT_EQ(differing, 0u);
}

} // namespace
