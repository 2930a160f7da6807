// Small textures the program makes and fills join the texture pages like pictures from files: quads
// of both kinds taking turns share one draw call, and a block copied from a render target (a baked
// piece) lands in a made texture's own pixels.
#include "support/PageFixture.h"

namespace {

using enginespeed::PageTest;
using enginespeed::SameColour;
using enginespeed::Solid;

class MadeTexturePageTest : public PageTest {};

TEST_F(MadeTexturePageTest, SmallMadeTexturesJoinAPageAndLargeOnesKeepTheirOwn)
{
    struct Case {
        int w, h;
        bool paged;
    };
    const std::vector<Case> cases = {{1, 1, true}, {64, 32, true}, {512, 512, true}, {513, 4, false}, {4, 1024, false}};
    for (const Case& c : cases) {
        const HTEXTURE tex = engine->Texture_Create(c.w, c.h);
        ASSERT_NE(tex, 0u) << c.w << "x" << c.h;
        EXPECT_EQ(PageOf(tex) >= 0, c.paged) << c.w << "x" << c.h;
        EXPECT_EQ(engine->Texture_GetWidth(tex), c.w);
        const std::vector<std::uint32_t> pixels = Pixels(tex);
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == 0; }))
            << c.w << "x" << c.h << " starts transparent";
        engine->Texture_Free(tex);
    }
}

TEST_F(MadeTexturePageTest, MadeAndLoadedPicturesTakingTurnsShareOneDrawCall)
{
    std::vector<HTEXTURE> pictures;
    for (int i = 0; i < 10; ++i) {
        pictures.push_back(Load(Solid(8, 8, 0xFF000000u | static_cast<std::uint32_t>(i * 12) << 8)));
        pictures.push_back(
            PictureTexture(8, 8, Solid(8, 8, 0xFF000000u | static_cast<std::uint32_t>(i * 12 + 1)).pixels));
    }
    const HTARGET target = engine->Target_Create(64, 64, false);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(0);
    engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
    const std::uint64_t callsBefore = platform::gl::DrawStats().drawCalls;
    for (int i = 0; i < 400; ++i) {
        const EngineQuad q = Quad(static_cast<float>(i % 50), static_cast<float>(i % 37), 8, 8, pictures[i % 20]);
        engine->Gfx_RenderQuad(&q);
    }
    engine->Gfx_EndScene();
    EXPECT_EQ(platform::gl::DrawStats().drawCalls - callsBefore, 1u);
    // The last quad (i = 399: the made picture of 9, at 49,29) covers the ones before it.
    EXPECT_EQ(TargetPixel(target, 52, 33), 0xFF000000u | (9u * 12u + 1u));
}

TEST_F(MadeTexturePageTest, ABlockFromARenderTargetLandsInAPagedTexture)
{
    const HTEXTURE redPicture = Load(Solid(4, 4, 0xFFFF0000));
    const HTARGET target = engine->Target_Create(16, 16, false);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(0xFF204060);
    engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
    const EngineQuad red = Quad(4, 4, 4, 4, redPicture);
    engine->Gfx_RenderQuad(&red);
    engine->Gfx_EndScene();
    ASSERT_EQ(TargetPixel(target, 5, 5), 0xFFFF0000u);
    const HTEXTURE baked = engine->Texture_Create(8, 8);
    ASSERT_GE(PageOf(baked), 0);
    engine->Texture_CopyBlock(engine->Target_GetTexture(target), 2, 2, 6, 6, baked, 1, 1);
    const std::vector<std::uint32_t> pixels = Pixels(baked);
    ASSERT_EQ(pixels.size(), 64u);
    EXPECT_EQ(pixels[0], 0u) << "outside the block";
    EXPECT_EQ(pixels[1 * 8 + 1], 0xFF204060u);
    EXPECT_EQ(pixels[3 * 8 + 3], 0xFFFF0000u) << "the target's (4, 4)";
    EXPECT_EQ(pixels[6 * 8 + 6], 0xFFFF0000u) << "the target's (7, 7)";
    EXPECT_EQ(pixels[7 * 8 + 7], 0u);
    // Drawn from the page, the copied pixels show as they were copied.
    const std::vector<std::uint32_t> drawn = DrawOn(8, 8, {Quad(0, 0, 8, 8, baked)});
    EXPECT_TRUE(SameColour(drawn[3 * 8 + 3], 0xFFFF0000u));
}

} // namespace
