// Scenes of sprites that cover the surface many times over: the window engine draws their opaque
// quads last first over a depth test and leaves out what later ones hide, and samples opaque white
// quads without the colour multiply. The pixels are those of drawing every quad as given, in order:
// turned, scaled, off the pixel grid or on it, see-through and additive among them; and so for a
// batch larger than the vertex ring.
#include "support/GlFixture.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

class OverlapStackTest : public enginegl::GlEngineTest {
protected:
    // Every texel differs from its neighbours; see-through ones in part (a quarter of the texels,
    // some wholly clear).
    HTEXTURE NoisePicture(int w, int h, unsigned seed, bool opaque)
    {
        std::mt19937 random(seed);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
        for (std::uint32_t& p : pixels) {
            const std::uint32_t alpha = opaque || random() % 4 ? 0xFF000000u : (random() % 2 ? 0x60000000u : 0u);
            p = (random() & 0x00FFFFFFu) | alpha;
        }
        return PictureTexture(w, h, pixels);
    }

    // A picture drawn at its own size (or scaled by scale) round its centre, turned by angle.
    static EngineQuad Sprite(HTEXTURE tex, float w, float h, float cx, float cy, float angle, float scale)
    {
        const float c = std::cos(angle) * scale / 2, s = std::sin(angle) * scale / 2;
        const float dx[4] = {-w * c + h * s, w * c + h * s, w * c - h * s, -w * c - h * s};
        const float dy[4] = {-w * s - h * c, w * s - h * c, w * s + h * c, -w * s + h * c};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        EngineQuad q;
        for (int k = 0; k < 4; ++k)
            q.v[k] = {cx + dx[k], cy + dy[k], 0.5f, 0xFFFFFFFF, us[k], vs[k]};
        q.tex = tex;
        return q;
    }

    EngineQuad RandomSprite(std::mt19937& random, const std::vector<HTEXTURE>& pictures, int i)
    {
        const HTEXTURE tex = pictures[random() % pictures.size()];
        const auto w = static_cast<float>(engine->Texture_GetWidth(tex));
        const auto h = static_cast<float>(engine->Texture_GetHeight(tex));
        const auto at = [&](int limit) { return static_cast<float>(static_cast<int>(random() % limit) - 20); };
        EngineQuad q;
        switch (random() % 4) {
        case 0: // texel for pixel, at a whole offset
            q = Quad(at(340), at(280), w, h, tex);
            break;
        case 1: // off the pixel grid
            q = Quad(at(340) + 0.37f, at(280) + 0.61f, w, h, tex);
            break;
        case 2: // scaled
            q = Quad(at(340), at(280), w * 1.7f, h * 0.8f, tex);
            break;
        default: // turned, some scaled
            q = Sprite(tex, w, h, at(360), at(280), static_cast<float>(random() % 628) / 100.0f,
                       random() % 2 ? 1.0f : 1.3f);
            break;
        }
        if (random() % 5 == 0) {
            for (EngineVertex& v : q.v)
                v.col = random() % 2 ? 0xFFC08040u : 0xB0FFFFFFu; // tinted, or partly see-through
        }
        // Rare, as a change of blending ends the batch.
        if (i == 200) q.blendSrc = 5;
        if (i == 380) q.blendDst = 1;
        return q;
    }

    // Sprites taking turns between pictures, a clear and a clip among them, then the pixels drawn.
    std::vector<std::uint32_t> DrawScene(unsigned seed, HTARGET target, const std::vector<HTEXTURE>& pictures)
    {
        std::mt19937 random(seed);
        engine->Gfx_BeginScene(target);
        engine->Gfx_Clear(0xFF102030);
        engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
        for (int i = 0; i < 400; ++i) {
            if (i == 250) engine->Gfx_SetClipping(40, 30, 200, 150);
            if (i == 320) engine->Gfx_SetClipping();
            if (i == 300) engine->Gfx_Clear(0xFF405060);
            const EngineQuad q = RandomSprite(random, pictures, i);
            engine->Gfx_RenderQuad(&q);
        }
        return EndScenePixels(target);
    }

    // Ten thousand turned sprites in one batch: opaque white or tinted, or partly see-through
    // (blended among the opaque ones); turned, so that no sprite hides or cuts another.
    std::vector<std::uint32_t> DrawDeepStack(HTEXTURE tex, int width, int height)
    {
        std::mt19937 random(11);
        engine->Gfx_BeginScene(0);
        engine->Gfx_Clear(0xFF102030);
        engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
        for (int i = 0; i < kDeepStack; ++i) {
            const std::uint32_t looks[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFC08040u, 0xB0FFFFFFu};
            const std::uint32_t colour = looks[random() % 4];
            const auto cx = static_cast<float>(random() % width);
            const auto cy = static_cast<float>(random() % height);
            const float angle = 0.1f + static_cast<float>(random() % 600) / 100.0f;
            EngineQuad q = Sprite(tex, 16, 16, cx, cy, angle, 14.0f / 16.0f);
            for (EngineVertex& v : q.v)
                v.col = colour;
            engine->Gfx_RenderQuad(&q);
        }
        return EndScenePixels(0);
    }

    static std::size_t Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
    {
        std::size_t differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            differing += a[i] != b[i];
        return differing;
    }

    static constexpr int kDeepStack = 10000;
};

TEST_F(OverlapStackTest, StackedScenesShowThePixelsOfDrawingEveryQuadInOrder)
{
    Start({320, 240, true});
    if (IsSkipped()) return;
    platform::gl::SetCapturePresents(true);
    std::vector<HTEXTURE> pictures;
    for (unsigned i = 0; i < 6; ++i)
        pictures.push_back(NoisePicture(24 + static_cast<int>(i) * 9, 40 - static_cast<int>(i) * 3, i + 1, i % 3 != 2));
    const HTARGET target = engine->Target_Create(320, 240, false);
    ASSERT_NE(target, 0u);
    std::uint64_t stacked = 0;
    for (const HTARGET into : {HTARGET{0}, target}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            std::vector<std::uint32_t> drawn[2];
            for (const bool on : {false, true}) {
                platform::gl::SetCoverPlanning(on);
                const std::uint64_t before = platform::gl::DrawStats().stackedQuads;
                drawn[on] = DrawScene(seed, into, pictures);
                if (on && !into) stacked += platform::gl::DrawStats().stackedQuads - before;
            }
            ASSERT_EQ(drawn[0].size(), drawn[1].size());
            EXPECT_EQ(Differing(drawn[0], drawn[1]), 0u)
                << "scene " << seed << (into ? " in a target" : " on the screen");
        }
    }
    platform::gl::SetCoverPlanning(true);
    platform::gl::SetCapturePresents(false);
    EXPECT_GT(stacked, 4u * 150u) << "few quads were stacked";
}

// A batch of more quads than the vertex ring holds: the depth pass draws its opaque quads last
// first and then the blended ones, in pieces that go round the ring more than once.
TEST_F(OverlapStackTest, ABatchLargerThanTheRingDrawsThePixelsOfEveryQuadInOrder)
{
    Start({160, 120, true});
    if (IsSkipped()) return;
    platform::gl::SetCapturePresents(true);
    const HTEXTURE tex = NoisePicture(16, 16, 7, true);
    std::vector<std::uint32_t> drawn[2];
    for (const bool on : {false, true}) {
        platform::gl::SetCoverPlanning(on);
        const platform::gl::GlDrawStats before = platform::gl::DrawStats();
        drawn[on] = DrawDeepStack(tex, 160, 120);
        const platform::gl::GlDrawStats after = platform::gl::DrawStats();
        if (on) {
            EXPECT_EQ(after.stackedQuads - before.stackedQuads, static_cast<std::uint64_t>(kDeepStack));
            EXPECT_EQ(after.drawCalls - before.drawCalls, 1u) << "the sprites were not one batch";
        }
    }
    platform::gl::SetCoverPlanning(true);
    platform::gl::SetCapturePresents(false);
    ASSERT_EQ(drawn[0].size(), drawn[1].size());
    EXPECT_EQ(Differing(drawn[0], drawn[1]), 0u);
}

} // namespace
