/*
 * Draws one pseudo-random scene with the GL engine and again with the software one, through the
 * same interface, and compares the two pictures pixel by pixel. The scene is built once without
 * texture handles; drawing creates the textures in the given engine, renders into a target and
 * copies the pixels out.
 */
#include "support/GlFixture.h"

#include "platform/HeadlessEngine.h"

#include <cmath>
#include <random>

namespace enginegl {
namespace {

// One scene for both engines: turned and stretched quads with shaded corners, every blend pair,
// plain-coloured textures (so texture filtering does not count) and a clip rectangle.
struct SceneQuad {
    // Its texture stays unset here, because a handle belongs to one engine; Draw fills it in from
    // colourIndex.
    EngineQuad quad;
    int colourIndex;
};

std::vector<SceneQuad> MakeScene()
{
    // A fixed seed repeats the scene from run to run. The order of the draws below is part of it:
    // moving one changes the quads after it.
    std::mt19937 random(20261212);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const int pairs[4][2] = {{1, 6}, {5, 6}, {1, 1}, {5, 1}};
    std::vector<SceneQuad> scene;
    for (int i = 0; i < 40; ++i) {
        SceneQuad s;
        const float cx = uniform(0, 128), cy = uniform(0, 96), hw = uniform(4, 30), hh = uniform(4, 30);
        const float angle = uniform(0, 3.14159f);
        const float c = std::cos(angle), sn = std::sin(angle);
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        for (int k = 0; k < 4; ++k) {
            EngineVertex& v = s.quad.v[k];
            v.x = cx + corners[k][0] * c - corners[k][1] * sn;
            v.y = cy + corners[k][0] * sn + corners[k][1] * c;
            v.col = static_cast<std::uint32_t>(random());
            // The corners run round the quad, so 1 and 2 are its right side and 2 and 3 its
            // bottom.
            v.tx = k == 1 || k == 2 ? 1.0f : 0.0f;
            v.ty = k >= 2 ? 1.0f : 0.0f;
        }
        s.quad.blendSrc = pairs[i % 4][0];
        s.quad.blendDst = pairs[i % 4][1];
        // Colours cycle by three and blend pairs by four, so the 40 quads go through all 12
        // combinations.
        s.colourIndex = i % 3;
        scene.push_back(s);
    }
    return scene;
}

std::vector<std::uint32_t> Draw(EngineInterface& engine, const std::vector<SceneQuad>& scene)
{
    const std::uint32_t colours[3] = {0xFFFF8040, 0x80FFFFFF, 0xC02080FF};
    HTEXTURE textures[3];
    for (int i = 0; i < 3; ++i) {
        textures[i] = engine.Texture_Create(8, 8);
        std::uint32_t* p = engine.Texture_Lock(textures[i], false);
        for (int k = 0; k < 64; ++k)
            p[k] = colours[i];
        engine.Texture_Unlock(textures[i]);
    }
    const HTARGET target = engine.Target_Create(128, 96, false);
    engine.Gfx_BeginScene(target);
    engine.Gfx_Clear(0xFF102030);
    for (std::size_t i = 0; i < scene.size(); ++i) {
        // The first 20 quads are drawn unclipped and the other 20 inside the rectangle.
        if (i == scene.size() / 2) engine.Gfx_SetClipping(20, 10, 80, 60);
        // A copy, since the scene is shared and the other engine needs its own texture handle.
        EngineQuad q = scene[i].quad;
        q.tex = textures[scene[i].colourIndex];
        engine.Gfx_RenderQuad(&q);
    }
    engine.Gfx_EndScene();
    const HTEXTURE tex = engine.Target_GetTexture(target);
    const std::uint32_t* p = engine.Texture_Lock(tex);
    // Copied while the texture is locked, as the pointer must not be used after Texture_Unlock.
    std::vector<std::uint32_t> pixels(p, p + 128 * 96);
    engine.Texture_Unlock(tex);
    return pixels;
}

TEST_F(GlEngineTest, DrawsTheSamePictureAsTheHeadlessEngine)
{
    const std::vector<SceneQuad> scene = MakeScene();
    const std::vector<std::uint32_t> gl = Draw(*engine, scene);
    platform::HeadlessEngine headless;
    ASSERT_TRUE(headless.System_Initiate());
    const std::vector<std::uint32_t> soft = Draw(headless, scene);

    // Shading and blending may differ by rounding; a pixel exactly on a quad's edge may fall
    // either way, so a handful of pixels may differ more.
    int different = 0;
    for (std::size_t i = 0; i < gl.size(); ++i)
        different += SameColour(soft[i], gl[i], 4) ? 0 : 1;
    // 128 x 96 is 12288 pixels, so at most 12 may differ.
    EXPECT_LE(different, static_cast<int>(gl.size() / 1000)) << "of " << gl.size() << " pixels";
}

} // namespace
} // namespace enginegl
