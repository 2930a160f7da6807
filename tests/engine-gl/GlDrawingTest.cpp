/*
 * Draws small scenes with the OpenGL engine into render targets and compares the pixels read back.
 * The usual path is Target_Create, Gfx_BeginScene, quads, Gfx_EndScene and then TargetPixels;
 * quads are collected into batches, so a picture is complete when the scene has ended. The blend
 * tests take their expected colours from the software raster, the others from values written in
 * the test. Several tests change a texture, the clipping or the address mode in mid-scene, where
 * quads queued earlier must keep the state they were given.
 */
#include "support/GlFixture.h"

#include "platform/SoftwareRaster.h"

namespace enginegl {
namespace {

// Red, green and blue differ and none is 0 or 0xFF, so a swapped channel or a missing blend shows.
constexpr std::uint32_t kBackground = 0xFF204060;

// One blend pair with the colour of the texture and the colour of the quad's corners, which are
// multiplied together before blending.
struct BlendCase {
    int src, dst;
    std::uint32_t texel, vertex;
};

// GlEngineTest is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second test base.
class GlBlendTest : public GlEngineTest, public ::testing::WithParamInterface<BlendCase> {};

// Every blend pair draws what the headless engine's software raster draws.
TEST_P(GlBlendTest, QuadMatchesTheSoftwareRaster)
{
    const BlendCase& c = GetParam();
    const HTARGET target = engine->Target_Create(16, 8, false);
    const HTEXTURE tex = SolidTexture(4, 4, c.texel);
    // The quad is smaller than the target and away from its borders, so misplaced edges show up in
    // the comparison as well.
    const EngineQuad quad = Quad(3, 2, 6, 4, tex, c.vertex, c.src, c.dst);

    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(kBackground);
    engine->Gfx_RenderQuad(&quad);
    engine->Gfx_EndScene();

    // Filling the expected picture with the background does the work of Gfx_Clear; the same quad
    // is then drawn over it.
    platform::CpuTexture expected{16, 8, platform::PixelVector(16 * 8, kBackground)};
    const platform::CpuTexture texture{4, 4, platform::PixelVector(16, c.texel)};
    platform::RasterState state;
    state.clip = {0, 0, 16, 8};
    platform::RasteriseQuad(expected, state, quad, &texture);

    const std::vector<std::uint32_t> actual = TargetPixels(target);
    // ASSERT stops at the first differing pixel instead of reporting up to 128 of them.
    for (int i = 0; i < 16 * 8; ++i)
        ASSERT_TRUE(SameColour(expected.pixels[i], actual[i])) << "pixel " << i % 16 << "," << i / 16;
    // Column 5, row 4 is inside the quad, which covers columns 3 to 8 and rows 2 to 5. If neither
    // side drew anything, the comparison above would still pass.
    EXPECT_NE(actual[4 * 16 + 5], kBackground);
}

std::string CaseName(const ::testing::TestParamInfo<BlendCase>& info)
{
    // Several cases use the pair 1, 6, so the index is added: names within a suite have to be
    // unique.
    return "Src" + std::to_string(info.param.src) + "Dst" + std::to_string(info.param.dst) + "_" +
           std::to_string(info.index);
}

// Transparency comes from the texel alone in the second case, from the corners alone in the last
// and from both in the third.
INSTANTIATE_TEST_SUITE_P(
    Pairs, GlBlendTest,
    ::testing::Values(BlendCase{1, 6, 0xFFFF8000, 0xFFFFFFFF}, BlendCase{1, 6, 0x80FF8000, 0xFF80FF40},
                      BlendCase{5, 6, 0xC0402010, 0x80204080}, BlendCase{1, 1, 0x80FF8000, 0xFFFFFFFF},
                      BlendCase{5, 1, 0xFF101010, 0x40808080}, BlendCase{1, 6, 0xFF00FF00, 0x40FFFFFF}),
    CaseName);

TEST_F(GlEngineTest, TextureZeroAndQuadsOutsideAScene_DrawNothing)
{
    const HTARGET target = engine->Target_Create(8, 8, false);
    const HTEXTURE tex = SolidTexture(2, 2, 0xFFFFFFFF);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(kBackground);
    // Both quads would cover the whole target, so whichever was drawn by mistake would show.
    const EngineQuad none = Quad(0, 0, 8, 8, 0);
    engine->Gfx_RenderQuad(&none);
    engine->Gfx_EndScene();
    const EngineQuad outside = Quad(0, 0, 8, 8, tex);
    engine->Gfx_RenderQuad(&outside);

    for (std::uint32_t p : TargetPixels(target))
        ASSERT_EQ(p, kBackground);
}

TEST_F(GlEngineTest, ClippingLimitsQuadsAndClears)
{
    const HTARGET target = engine->Target_Create(10, 10, false);
    const HTEXTURE white = SolidTexture(2, 2, 0xFFFFFFFF);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(0xFF000000);
    engine->Gfx_SetClipping(2, 3, 4, 5);
    const EngineQuad all = Quad(0, 0, 10, 10, white);
    // The clipping is given as x, y, width, height: 2, 3, 4, 5 leaves columns 2 to 5 and rows 3 to
    // 7 of this full-size quad.
    engine->Gfx_RenderQuad(&all);
    engine->Gfx_SetClipping(8, 0, 5, 2); // runs past the target: limited to it
    // A clear obeys the clipping too: blue reaches columns 8 and 9 of rows 0 and 1, and the white
    // quad stays.
    engine->Gfx_Clear(0xFF0000FF);
    engine->Gfx_SetClipping();
    engine->Gfx_EndScene();

    const std::vector<std::uint32_t> pixels = TargetPixels(target);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            std::uint32_t expected = 0xFF000000;
            if (x >= 2 && x < 6 && y >= 3 && y < 8) expected = 0xFFFFFFFF;
            if (x >= 8 && y < 2) expected = 0xFF0000FF;
            ASSERT_EQ(pixels[static_cast<std::size_t>(y) * 10 + x], expected) << x << "," << y;
        }
    }
}

TEST_F(GlEngineTest, RenderTargetDrawnIntoThenDrawn)
{
    const HTARGET first = engine->Target_Create(4, 4, false);
    const HTARGET second = engine->Target_Create(8, 8, false);
    // A picture with four different quarters, so that a flip or a shift would show.
    std::vector<std::uint32_t> quarters(16);
    for (int i = 0; i < 16; ++i) {
        const bool right = i % 4 >= 2, bottom = i / 4 >= 2;
        quarters[i] = bottom ? (right ? 0xFFFFFF00 : 0xFF0000FF) : (right ? 0xFF00FF00 : 0xFFFF0000);
    }
    const HTEXTURE picture = PictureTexture(4, 4, quarters);
    ASSERT_TRUE(engine->Gfx_BeginScene(first));
    engine->Gfx_Clear(0);
    const EngineQuad q = Quad(0, 0, 4, 4, picture);
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();

    ASSERT_TRUE(engine->Gfx_BeginScene(second));
    engine->Gfx_Clear(0xFF000000);
    // OpenGL counts rows from the bottom, so drawing a target as a texture is where an upside-down
    // picture would appear. At 4 x 4 from (2, 2), one texel maps to one pixel, on columns and rows
    // 2 to 5.
    const EngineQuad q2 = Quad(2, 2, 4, 4, engine->Target_GetTexture(first));
    engine->Gfx_RenderQuad(&q2);
    engine->Gfx_EndScene();

    EXPECT_EQ(TargetPixel(second, 0, 0), 0xFF000000u);
    EXPECT_TRUE(SameColour(0xFFFF0000, TargetPixel(second, 2, 2)));
    EXPECT_TRUE(SameColour(0xFF00FF00, TargetPixel(second, 5, 2)));
    EXPECT_TRUE(SameColour(0xFF0000FF, TargetPixel(second, 2, 5)));
    EXPECT_TRUE(SameColour(0xFFFFFF00, TargetPixel(second, 5, 5)));
    EXPECT_EQ(TargetPixel(second, 6, 6), 0xFF000000u);
}

TEST_F(GlEngineTest, LockedAndChangedTextureDrawsItsNewPixels)
{
    const HTARGET target = engine->Target_Create(4, 4, false);
    const HTEXTURE tex = SolidTexture(4, 4, 0xFFFF0000);
    const EngineQuad q = Quad(0, 0, 4, 4, tex);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_RenderQuad(&q);
    // Changing the texture after a quad was queued must not change that quad.
    std::uint32_t* row = engine->Texture_Lock(tex, false, 1, 2, 2, 1);
    ASSERT_NE(row, nullptr);
    // The lock starts at column 1, row 2 and is 2 x 1, so these are the pixels at index 9 and 10
    // of the texture.
    row[0] = row[1] = 0xFF0000FF;
    engine->Texture_Unlock(tex);
    engine->Gfx_EndScene();
    // The quad was queued before the lock, so it has to be drawn with the old pixels even though
    // the scene ended after the change.
    EXPECT_EQ(TargetPixel(target, 1, 2), 0xFFFF0000u);

    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();
    const std::vector<std::uint32_t> pixels = TargetPixels(target);
    EXPECT_EQ(pixels[2 * 4 + 1], 0xFF0000FFu);
    EXPECT_EQ(pixels[2 * 4 + 2], 0xFF0000FFu);
    // Neighbours outside the locked part keep the old red.
    EXPECT_EQ(pixels[2 * 4 + 3], 0xFFFF0000u);
    EXPECT_EQ(pixels[1 * 4 + 1], 0xFFFF0000u);
}

TEST_F(GlEngineTest, LockGivesTheRectanglesFirstPixelWithTheTextureWidthAsPitch)
{
    std::vector<std::uint32_t> pixels(5 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
    const HTEXTURE tex = PictureTexture(5, 3, pixels);
    const std::uint32_t* p = engine->Texture_Lock(tex, true, 2, 1, 3, 2);
    ASSERT_NE(p, nullptr);
    // The pointer starts at column 2, row 1, which is pixel 1 x 5 + 2 = 7. One row down is 5
    // further, the texture's width, and not 3, the width of the locked part.
    EXPECT_EQ(p[0], 0xFF000000u | 7u);
    EXPECT_EQ(p[5], 0xFF000000u | 12u);
    engine->Texture_Unlock(tex);
    // Columns 4 and 5 are asked for, but the last one is 4: the lock fails and is not trimmed. The
    // earlier lock is already released, so it cannot be the cause.
    EXPECT_EQ(engine->Texture_Lock(tex, true, 4, 0, 2, 1), nullptr);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 5);
    EXPECT_EQ(engine->Texture_GetHeight(tex, true), 3);

    const HTEXTURE blank = engine->Texture_Create(3, 3);
    const std::uint32_t* zero = engine->Texture_Lock(blank);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(zero[i], 0u);
    engine->Texture_Unlock(blank);
}

TEST_F(GlEngineTest, BlockCopyFromATargetIsClippedAndReadBackOnLock)
{
    const HTARGET target = engine->Target_Create(8, 8, false);
    const HTEXTURE green = SolidTexture(2, 2, 0xFF00FF00);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(0xFF000000);
    const EngineQuad q = Quad(0, 0, 4, 4, green);
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();

    const HTEXTURE dst = SolidTexture(5, 5, 0xFFFFFFFF);
    // The 6 x 6 block from (2, 2) goes to (2, 1) in a 5 x 5 texture, so 3 x 4 of it fits. Source
    // columns and rows 2 and 3 are green and land on columns 2 and 3, rows 1 and 2.
    engine->Texture_CopyBlock(engine->Target_GetTexture(target), 2, 2, 6, 6, dst, 2, 1);

    const std::uint32_t* p = engine->Texture_Lock(dst);
    ASSERT_NE(p, nullptr);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            std::uint32_t expected = 0xFFFFFFFF;
            if (x >= 2 && y >= 1) // copied block: green where the quad was, black beyond it
                expected = (x < 4 && y < 3) ? 0xFF00FF00 : 0xFF000000;
            EXPECT_EQ(p[y * 5 + x], expected) << x << "," << y;
        }
    }
    engine->Texture_Unlock(dst);
}

TEST_F(GlEngineTest, AddressModesWrapOrClampBeyondThePicture)
{
    const HTEXTURE tex = PictureTexture(2, 1, {0xFFFF0000, 0xFF0000FF});
    const HTARGET target = engine->Target_Create(4, 2, false);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
    // The last two arguments run the texture coordinates to 2 across and 1 down, twice the
    // picture's width.
    const EngineQuad clamp = Quad(0, 0, 4, 1, tex, 0xFFFFFFFF, 1, 6, 2, 1);
    engine->Gfx_RenderQuad(&clamp);
    // The first quad belongs to the same scene and must keep clamping after this change.
    engine->Gfx_SetAddressMode(AddressWrap, AddressWrap);
    const EngineQuad wrap = Quad(0, 1, 4, 1, tex, 0xFFFFFFFF, 1, 6, 2, 1);
    engine->Gfx_RenderQuad(&wrap);
    engine->Gfx_EndScene();

    const std::vector<std::uint32_t> p = TargetPixels(target);
    // Pixel centres fall at 0.25, 0.75, 1.25 and 1.75 of the picture's width. Clamping repeats the
    // blue edge from 1 on; wrapping starts again with red.
    const std::vector<std::uint32_t> expected = {0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF,
                                                 0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(SameColour(expected[i], p[i])) << i;
}

TEST_F(GlEngineTest, QuadsOfOneTextureShareOneDrawCall)
{
    const HTEXTURE a = SolidTexture(2, 2, 0xFFFFFFFF);
    const HTEXTURE b = SolidTexture(2, 2, 0xFF000000);
    const HTARGET target = engine->Target_Create(64, 64, false);

    auto drawCalls = [&](bool alternate) {
        // The counter is not reset here, so the difference is taken, and after Gfx_EndScene,
        // because ending the scene sends what is still queued.
        const std::uint64_t before = platform::gl::DrawStats().drawCalls;
        EXPECT_TRUE(engine->Gfx_BeginScene(target));
        for (int i = 0; i < 2000; ++i) {
            // The remainders keep the quads inside the 64 x 64 target: the furthest column is 59 +
            // 3 = 62. The choice reads as (alternate && i % 2) ? b : a, so without alternate it is
            // a throughout.
            const EngineQuad q =
                Quad(static_cast<float>(i % 60), static_cast<float>(i % 50), 4, 4, alternate && i % 2 ? b : a);
            engine->Gfx_RenderQuad(&q);
        }
        engine->Gfx_EndScene();
        return platform::gl::DrawStats().drawCalls - before;
    };
    EXPECT_EQ(drawCalls(false), 1u);
    // A change of texture ends a batch, and here the texture changes with each quad.
    EXPECT_EQ(drawCalls(true), 2000u);
}

TEST_F(GlEngineTest, SceneRules)
{
    const HTARGET target = engine->Target_Create(4, 4, false);
    EXPECT_FALSE(engine->Gfx_BeginScene(target + 999)); // no such target
    // The refused call must leave no scene open, or this one would fail.
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    EXPECT_FALSE(engine->Gfx_BeginScene(0)); // one scene at a time
    engine->Gfx_EndScene();
    EXPECT_EQ(engine->Texture_GetWidth(engine->Target_GetTexture(target)), 4);
    engine->Texture_Free(engine->Target_GetTexture(target)); // a target's texture goes with the target
    EXPECT_EQ(engine->Texture_GetWidth(engine->Target_GetTexture(target)), 4);
    engine->Target_Free(target);
    // A freed target's handle is answered with 0, the value for no texture.
    EXPECT_EQ(engine->Target_GetTexture(target), 0u);
}

} // namespace
} // namespace enginegl
