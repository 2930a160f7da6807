/*
 * Draws quads with the headless engine onto a 16 x 16 back buffer and checks single pixels against
 * values worked out by hand. Most tests make a small texture, draw it through DrawOne, which wraps
 * one quad in a scene of its own, and read the result with At. Others check the engine's record of
 * quads, clips and events, which is kept beside the pixels and also holds quads that leave no
 * pixel behind.
 */
#include "EngineFixture.h"

#include <limits>

namespace {

class RenderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The size is set before System_Initiate, so the back buffer fetched below is 16 x 16.
        engine->System_SetStateInt(ScreenWidth, 16);
        engine->System_SetStateInt(ScreenHeight, 16);
        ASSERT_TRUE(engine->System_Initiate());
        engine->SetScreenPixels(true);
        back = engine->BackBuffer();
    }

    // Draws one quad onto a back buffer cleared to the given colour.
    void DrawOne(const EngineQuad& quad, std::uint32_t clear = 0xFF000000)
    {
        ASSERT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(clear);
        engine->Gfx_RenderQuad(&quad);
        engine->Gfx_EndScene();
    }

    std::uint32_t At(int x, int y) const { return engine->Pixel(back, x, y); }

    HTEXTURE back = 0;
};

TEST_F(RenderTest, TexturedQuadCopiesTexelsOneToOne)
{
    HTEXTURE tex = engine->Texture_Create(4, 2);
    std::uint32_t* p = engine->Texture_Lock(tex, false);
    // The texels run from 0xFF000000 to 0xFF777777. All eight differ, so a swapped or shifted
    // texel shows up.
    for (int i = 0; i < 8; ++i)
        p[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 0x111111);
    engine->Texture_Unlock(tex);
    DrawOne(Quad(2, 3, 4, 2, tex));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(At(2 + i % 4, 3 + i / 4), 0xFF000000 | static_cast<std::uint32_t>(i * 0x111111)) << i;
    // The quad covers x 2 to 5 and y 3 to 4. These three pixels lie just left of it, right of it
    // and below it.
    EXPECT_EQ(At(1, 3), 0xFF000000u);
    EXPECT_EQ(At(6, 3), 0xFF000000u);
    EXPECT_EQ(At(2, 5), 0xFF000000u);
}

TEST_F(RenderTest, BlendCodesOnOnePixel)
{
    // Products are scaled by 255: 0x80 * 0x80 / 255 gives 0x40. In the last case the sum 0x10 +
    // 0x40 = 0x50 is weighted by alpha 0x80 / 255, which leaves 0x28 to add to black.
    const struct {
        std::uint32_t texel, colour, under;
        int src, dst;
        std::uint32_t expected;
    } cases[] = {
        {0xFFFFFFFF, 0xFF804020, 0xFF000000, 1, 6, 0xFF804020}, // texture x colour
        {0xFF808080, 0xFF808080, 0xFF000000, 1, 6, 0xFF404040},
        {0xFF202020, 0xFF102030, 0xFF000000, 5, 6, 0xFF304050}, // texture + colour
        {0xFFF0F0F0, 0xFF808080, 0xFF000000, 5, 6, 0xFFFFFFFF}, // sums saturate
        {0x80FFFFFF, 0xFFFFFFFF, 0xFF000000, 1, 6, 0xFF808080}, // half alpha over black
        {0xFFFFFFFF, 0x80000000, 0xFFFFFFFF, 1, 6, 0xFF7F7F7F}, // vertex alpha, black on white
        {0x80FFFFFF, 0xFFFFFFFF, 0xFF404040, 1, 1, 0xFFC0C0C0}, // additive
        {0x00FFFFFF, 0xFFFFFFFF, 0xFF404040, 1, 1, 0xFF404040}, // additive, transparent texel
        {0xFF101010, 0x80404040, 0xFF000000, 5, 1, 0xFF282828}, // sum, then additive at half alpha
    };
    for (const auto& c : cases) {
        // A single texel stretched over the whole target gives every pixel the same inputs, so
        // checking one pixel is enough.
        HTEXTURE tex = SolidTexture(1, 1, c.texel);
        DrawOne(Quad(0, 0, 16, 16, tex, c.colour, c.src, c.dst), c.under);
        EXPECT_EQ(At(7, 7), c.expected) << std::hex << c.texel << " " << c.colour << " " << c.src << "/" << c.dst;
        engine->Texture_Free(tex);
    }
}

TEST_F(RenderTest, VertexColoursAreInterpolated)
{
    HTEXTURE white = SolidTexture(1, 1, 0xFFFFFFFF);
    EngineQuad q = Quad(0, 0, 16, 16, white);
    // Corners 0 and 3 are the left ones, and 1 and 2 keep the default white.
    q.v[0].col = q.v[3].col = 0xFF000000; // black on the left, white on the right
    DrawOne(q);
    // The colours are greys, so red stands for all three channels.
    const auto red = [&](int x) { return (At(x, 8) >> 16) & 0xFF; };
    // Pixels are sampled near their centres, so the ends are not pure black and white: 0.5 / 16 of
    // 255 is about 8 and 15.5 / 16 about 247. The limits leave room around both.
    EXPECT_LT(red(0), 16u);
    EXPECT_GT(red(15), 239u);
    EXPECT_LT(red(4), red(8));
    EXPECT_LT(red(8), red(12));
}

TEST_F(RenderTest, TextureZeroDrawsNothingButIsRecorded)
{
    DrawOne(Quad(0, 0, 16, 16, 0, 0xFFFFFFFF), 0xFF112233);
    EXPECT_EQ(At(8, 8), 0xFF112233u);
    // The record shows what was asked for, not what was drawn, so tests can find quads whose
    // texture is missing.
    ASSERT_EQ(engine->Quads().size(), 1u);
    EXPECT_EQ(engine->Quads()[0].quad.tex, 0u);
}

TEST_F(RenderTest, ClearBetweenScenesClearsTheBackBuffer)
{
    HTARGET target = engine->Target_Create(4, 4, false);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(0xFF00FF00);
    engine->Gfx_EndScene();
    // No scene is open here, so the clear goes to the back buffer and not to the target drawn
    // last, which must stay green.
    engine->Gfx_Clear(0xFF123456);
    EXPECT_EQ(At(15, 15), 0xFF123456u);
    EXPECT_EQ(engine->Pixel(engine->Target_GetTexture(target), 0, 0), 0xFF00FF00u);
}

TEST_F(RenderTest, HugeAndBrokenCoordinatesStaySafe)
{
    HTEXTURE white = SolidTexture(2, 2, 0xFFFFFFFF);
    // The quad runs from -1000000 to 2000000 both ways, so it covers the whole target, and only
    // the part inside may be drawn.
    EngineQuad huge = Quad(-1e6f, -1e6f, 3e6f, 3e6f, white);
    huge.v[1].tx = huge.v[2].tx = 1e12f; // texel indices far out of range wrap
    DrawOne(huge);
    EXPECT_EQ(At(8, 8), 0xFFFFFFFFu);
    DrawOne(Quad(-1e30f, -1e30f, 3e30f, 3e30f, white), 0xFF00FF00); // beyond float products: nothing, no fault
    // One corner that is not a number drops the whole quad. It is black on a blue clear, so even a
    // partly drawn quad would show at the centre.
    EngineQuad broken = Quad(0, 0, 16, 16, white, 0xFF000000);
    broken.v[2].x = std::numeric_limits<float>::quiet_NaN();
    DrawOne(broken, 0xFF0000FF);
    EXPECT_EQ(At(8, 8), 0xFF0000FFu);
}

TEST_F(RenderTest, QuadsOutsideASceneAreDropped)
{
    HTEXTURE white = SolidTexture(1, 1, 0xFFFFFFFF);
    const EngineQuad q = Quad(0, 0, 16, 16, white);
    engine->Gfx_RenderQuad(&q);
    EXPECT_TRUE(engine->Quads().empty());
    // Nothing has been cleared or drawn since the start, so the pixel is still zero.
    EXPECT_EQ(At(3, 3), 0u);
}

TEST_F(RenderTest, TheSharedDiagonalIsBlendedOnce)
{
    HTEXTURE half = SolidTexture(1, 1, 0x80FFFFFF);
    DrawOne(Quad(0, 0, 16, 16, half));
    // White at half alpha over black gives 0x80. A pixel on the diagonal drawn by both triangles
    // would be blended a second time and come out near 0xC0, and one drawn by neither would stay
    // black.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(At(x, y), 0xFF808080u) << x << "," << y;
    }
}

TEST_F(RenderTest, ClippingLimitsDrawingAndClearing)
{
    HTEXTURE white = SolidTexture(1, 1, 0xFFFFFFFF);
    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(0xFF000000);
    // Position and size, not two corners: this leaves x 4 to 11 and y 4 to 5. The checks below
    // look at the first and last pixel inside and their neighbours outside.
    engine->Gfx_SetClipping(4, 4, 8, 2);
    const EngineQuad q = Quad(0, 0, 16, 16, white);
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_SetClipping(0, 0, 0, 0);
    engine->Gfx_EndScene();
    EXPECT_EQ(At(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(At(11, 5), 0xFFFFFFFFu);
    EXPECT_EQ(At(3, 4), 0xFF000000u);
    EXPECT_EQ(At(12, 5), 0xFF000000u);
    EXPECT_EQ(At(4, 6), 0xFF000000u);
    ASSERT_EQ(engine->Clips().size(), 2u);
    EXPECT_EQ(engine->Clips()[0].w, 8);
    // The quad was recorded with the clip in force when it was drawn, although the clip was
    // changed before the scene ended.
    ASSERT_EQ(engine->Quads().size(), 1u);
    EXPECT_EQ(engine->Quads()[0].clip.x, 4);
    EXPECT_EQ(engine->Quads()[0].clip.h, 2);

    ASSERT_TRUE(engine->Gfx_BeginScene()); // a new scene starts with the whole target
    // From -5 with size 7 the area ends before 2, so only pixels 0 and 1 are left in each
    // direction once it is cut to the target.
    engine->Gfx_SetClipping(-5, -5, 7, 7);
    engine->Gfx_Clear(0xFF0000FF);
    engine->Gfx_EndScene();
    EXPECT_EQ(At(1, 1), 0xFF0000FFu);
    // The clear stopped at the clip, so the black and white of the first scene remain. Beginning a
    // scene does not wipe the back buffer.
    EXPECT_EQ(At(2, 2), 0xFF000000u);
    EXPECT_EQ(At(4, 4), 0xFFFFFFFFu);
}

TEST_F(RenderTest, AddressModes)
{
    HTEXTURE tex = engine->Texture_Create(2, 1);
    std::uint32_t* p = engine->Texture_Lock(tex, false);
    p[0] = 0xFFFF0000;
    p[1] = 0xFF0000FF;
    engine->Texture_Unlock(tex);
    EngineQuad q = Quad(0, 0, 8, 1, tex);
    // Two texels repeated twice over eight pixels give two pixels to a texel. Pixels 0 to 3 show
    // the picture itself in every mode, and the modes part from pixel 4 on.
    q.v[1].tx = q.v[2].tx = 2.0f; // two repeats across eight pixels
    const struct {
        int mode;
        std::uint32_t at[8];
    } cases[] = {
        {AddressWrap, {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF}},
        {AddressMirror,
         {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000, 0xFFFF0000}},
        {AddressClamp,
         {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}},
        {AddressBorder,
         {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}},
    };
    for (const auto& c : cases) {
        // The mode is set before the scene begins and has to last into it.
        engine->Gfx_SetAddressMode(c.mode, c.mode);
        DrawOne(q);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(At(x, 0), c.at[x]) << "mode " << c.mode << " x " << x;
    }
}

TEST_F(RenderTest, RenderTargetThenBackBuffer)
{
    HTARGET target = engine->Target_Create(4, 4, false);
    HTEXTURE green = SolidTexture(1, 1, 0xFF00FF00);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    // The refused call must leave the open scene alone: the clear and the quad that follow still
    // land in the target.
    EXPECT_FALSE(engine->Gfx_BeginScene()); // one scene at a time
    engine->Gfx_Clear(0);
    // Leaves a border one pixel wide at zero alpha around the green middle, which is what lets the
    // red show through later.
    const EngineQuad inner = Quad(1, 1, 2, 2, green);
    engine->Gfx_RenderQuad(&inner);
    engine->Gfx_EndScene();
    HTEXTURE baked = engine->Target_GetTexture(target);
    EXPECT_EQ(engine->Pixel(baked, 0, 0), 0u);
    EXPECT_EQ(engine->Pixel(baked, 1, 1), 0xFF00FF00u);

    // Target pixel (x, y) lands on (8 + x, 8 + y), so the green that starts at (1, 1) appears at
    // (9, 9).
    DrawOne(Quad(8, 8, 4, 4, baked), 0xFFFF0000);
    EXPECT_EQ(At(8, 8), 0xFFFF0000u); // transparent corner of the target
    EXPECT_EQ(At(9, 9), 0xFF00FF00u);
    // The record runs on across scenes: its first entry is still the green quad drawn into the
    // target.
    EXPECT_EQ(engine->Quads().front().target, target);
    EXPECT_FALSE(engine->Gfx_BeginScene(999999));
}

TEST_F(RenderTest, StartBatchAndScenesAreRecorded)
{
    // Drops what SetUp recorded, so the list below holds this scene alone.
    engine->ClearRecord();
    ASSERT_TRUE(engine->Gfx_BeginScene());
    int maxPrim = -1;
    engine->Gfx_StartBatch(4, 0, 1, &maxPrim);
    engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
    engine->Gfx_EndScene();
    // The back buffer is recorded as target 0 and clamping as mode 3. The entry for the batch
    // carries none of its arguments.
    const std::vector<std::string> expected = {"BeginScene 0", "StartBatch", "AddressMode 3 3", "EndScene"};
    EXPECT_EQ(engine->Events(), expected);
}

} // namespace
