// Pictures drawn texel for pixel (upright, unscaled, at a whole-pixel offset) are sampled nearest:
// which quads qualify, and that the window engine then shows the same pixels as when it filters
// every picture (within the filter's own rounding), on the screen and in a render target.
#include "support/GlFixture.h"
#include "platform/gl/TexelCentres.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::gl::SamplesTexelCentres;
using platform::gl::UvMap;

// Corners run clockwise from the top left, with y growing downwards. A negative w, or u and v ends
// given in reverse, makes a mirrored quad.
EngineQuad Upright(float x, float y, float w, float h, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1)
{
    EngineQuad q;
    const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        q.v[i] = {xs[i], ys[i], 0.5f, 0xFFFFFFFF, us[i], vs[i]};
    return q;
}

// The width and height are those of the texture the map leads into: the picture's own size with
// the default map, the page's size for a picture in a page.
struct TexelCase {
    std::string name;
    EngineQuad quad;
    UvMap map;
    int width, height;
    bool nearest;
};

TEST(NearestSamplingTest, OnlyUprightUnscaledQuadsAtAWholeOffsetQualify)
{
    // One corner a pixel lower is enough: the top edge is no longer level.
    EngineQuad turned = Upright(10, 10, 64, 32);
    turned.v[1].y += 1;
    // Each axis has a scale, then an offset. Here u = 0 lands on texel 128 and u = 1 on texel 192,
    // so 64 pixels still cover 64 texels.
    const UvMap inPage{64.0f / 1024, 128.0f / 1024, 32.0f / 512, 96.0f / 512}; // at 128,96 of a 1024 x 512 page
    // What counts is texels per pixel, not the whole picture being shown: u from 0.25 to 0.5 of 64
    // texels is 16 texels over 16 pixels, and two tiles of 64 fill 128 pixels. The refused cases
    // each break one condition, such as 65 pixels for 64 texels.
    const std::vector<TexelCase> cases = {
        {"unscaled at whole pixels", Upright(10, 20, 64, 32), {}, 64, 32, true},
        {"in a texture page", Upright(300, 7, 64, 32), inPage, 1024, 512, true},
        {"a part of the picture", Upright(5, 5, 16, 8, 0.25f, 0.5f, 0.5f, 0.75f), {}, 64, 32, true},
        {"tiled twice", Upright(0, 0, 128, 64, 0, 0, 2, 2), {}, 64, 32, true},
        {"half a pixel off", Upright(10.5f, 20, 64, 32), {}, 64, 32, false},
        {"scaled", Upright(10, 20, 65, 32), {}, 64, 32, false},
        {"shrunk", Upright(10, 20, 64, 16), {}, 64, 32, false},
        {"turned", turned, {}, 64, 32, false},
        {"mirrored", Upright(74, 20, -64, 32), {}, 64, 32, false},
        {"flipped texture", Upright(10, 20, 64, 32, 0, 1, 1, 0), {}, 64, 32, false},
    };
    for (const TexelCase& c : cases)
        EXPECT_EQ(SamplesTexelCentres(c.quad, c.map, c.width, c.height), c.nearest) << c.name;
}

class NearestSamplingGlTest : public enginegl::GlEngineTest {
protected:
    // A picture whose every texel differs from its neighbours, partly see-through.
    HTEXTURE NoisePicture(int w, int h, unsigned seed)
    {
        std::mt19937 random(seed);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
        // The OR only raises alpha: about a third of the texels get at least 0x80, the others are
        // opaque.
        for (std::uint32_t& p : pixels)
            p = random() | (random() % 3 == 0 ? 0x80000000u : 0xFF000000u);
        return PictureTexture(w, h, pixels);
    }

    // Unscaled quads at whole pixels, some turned or scaled among them, then the presented pixels.
    std::vector<std::uint32_t> DrawScene(unsigned seed, HTARGET target, const std::vector<HTEXTURE>& pictures)
    {
        // The same seed must replay the same scene, since the test draws it once with each setting
        // and compares the two.
        std::mt19937 random(seed);
        // Gives whole numbers from -20 to limit - 21, so some quads start beyond the left or top
        // edge while their offset stays whole.
        const auto whole = [&](int limit) { return static_cast<float>(static_cast<int>(random() % limit) - 20); };
        engine->Gfx_BeginScene(target);
        engine->Gfx_Clear(0xFF203040);
        for (int i = 0; i < 40; ++i) {
            const HTEXTURE tex = pictures[random() % pictures.size()];
            const float w = static_cast<float>(engine->Texture_GetWidth(tex));
            const float h = static_cast<float>(engine->Texture_GetHeight(tex));
            EngineQuad q = Upright(whole(300), whole(240), w, h);
            // Six of the 40 quads are scaled and four lean, with i = 38 doing both, so 31 remain
            // upright and unscaled. The others check that switching between the two kinds of
            // sampling leaves neighbouring quads right.
            if (i % 7 == 3) q = Upright(whole(300), whole(240), w * 1.5f, h); // scaled
            if (i % 11 == 5) q.v[2].x += 3;                                   // leaning
            q.tex = tex;
            q.blendSrc = random() % 4 == 0 ? 5 : 1;
            q.blendDst = random() % 5 == 0 ? 1 : 6;
            // Each corner picks its own colour, so many quads carry a gradient over the texels.
            for (EngineVertex& v : q.v)
                v.col = random() % 2 ? 0xFFFFFFFFu : 0xC080FF40u;
            // The address mode decides what a filter reads past a picture's edge; at texel centres
            // that must make no difference.
            const int modes[3] = {AddressClamp, AddressWrap, AddressMirror};
            engine->Gfx_SetAddressMode(modes[random() % 3], modes[random() % 3]);
            engine->Gfx_RenderQuad(&q);
        }
        return EndScenePixels(target);
    }
};

TEST_F(NearestSamplingGlTest, TheScreenAndATargetShowTheSamePixelsSampledNearest)
{
    // Starting may skip the test, so this is checked before the engine is used.
    Start({320, 240, true});
    if (IsSkipped()) return;
    platform::gl::SetCapturePresents(true);
    const std::vector<HTEXTURE> pictures = {NoisePicture(37, 23, 1), NoisePicture(64, 64, 2), NoisePicture(5, 90, 3),
                                            NoisePicture(120, 17, 4)};
    const HTARGET target = engine->Target_Create(320, 240, false);
    ASSERT_NE(target, 0u);
    std::uint64_t nearest = 0;
    // Handle 0 is the screen; the target has the same size, so both take the same scenes.
    for (const HTARGET into : {HTARGET{0}, target}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            std::vector<std::uint32_t> drawn[2];
            for (const bool on : {false, true}) {
                platform::gl::SetNearestSampling(on);
                const std::uint64_t before = platform::gl::DrawStats().nearestQuads;
                drawn[on] = DrawScene(seed, into, pictures);
                nearest += platform::gl::DrawStats().nearestQuads - before;
            }
            // The loop below indexes both pictures by the first one's size.
            ASSERT_EQ(drawn[0].size(), drawn[1].size());
            // The filter, weighing a texel's centre, may round a channel by one; blended layers add two.
            std::size_t differing = 0;
            for (std::size_t i = 0; i < drawn[0].size(); ++i)
                differing += !enginegl::SameColour(drawn[0][i], drawn[1][i]);
            EXPECT_EQ(differing, 0u) << "scene " << seed << (into ? " in a target" : " on the screen");
        }
    }
    // Two destinations with eight seeds make 16 scenes. Without this count the comparison would
    // also pass if no quad were ever sampled nearest; 20 a scene leaves slack below the 31 that
    // keep their shape.
    EXPECT_GT(nearest, 16u * 20u) << "few quads were sampled nearest";
    // Both settings outlive the engine calls above, so they are put back for the tests that
    // follow.
    platform::gl::SetNearestSampling(true);
    platform::gl::SetCapturePresents(false);
}

} // namespace
