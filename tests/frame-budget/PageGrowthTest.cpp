// A texture page is only as tall as its pictures need and grows as more come: the pictures placed
// before it grew keep their pixels and draw as before, and quads waiting to be drawn are drawn from
// the page as it was.
#include "support/PageFixture.h"

namespace {

using enginespeed::PageTest;
using enginespeed::Pattern;

class PageGrowthTest : public PageTest {};

TEST_F(PageGrowthTest, PicturesKeepTheirPixelsWhenTheirPageGrows)
{
    const enginespeed::Picture small = Pattern(8, 8, 7);
    const HTEXTURE first = Load(small);
    ASSERT_GE(PageOf(first), 0);
    const std::vector<std::uint32_t> drawnBefore = DrawOn(8, 8, {Quad(0, 0, 8, 8, first)});
    std::vector<HTEXTURE> tall;
    for (std::uint32_t i = 0; i < 3; ++i) { // three of 500 x 300: rows far below the page's first ones
        tall.push_back(Load(Pattern(500, 300, 20 + i)));
        EXPECT_EQ(PageOf(tall.back()), PageOf(first)) << i;
    }
    EXPECT_EQ(Pixels(first), small.pixels);
    EXPECT_EQ(DrawOn(8, 8, {Quad(0, 0, 8, 8, first)}), drawnBefore);
    EXPECT_EQ(Pixels(tall.back()), Pattern(500, 300, 22).pixels);
}

TEST_F(PageGrowthTest, QuadsWaitingWhenAPictureLoadsDrawFromThePageAsItWas)
{
    const HTEXTURE first = Load(Pattern(8, 8, 3));
    const std::vector<std::uint32_t> alone = DrawOn(8, 8, {Quad(0, 0, 8, 8, first)});
    const HTARGET target = engine->Target_Create(8, 8, false);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(0xFF808080);
    engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
    const EngineQuad quad = Quad(0, 0, 8, 8, first);
    engine->Gfx_RenderQuad(&quad);
    const HTEXTURE grown = Load(Pattern(500, 500, 4)); // loaded while drawing, as a sprite's first draw does
    EXPECT_EQ(PageOf(grown), PageOf(first));
    engine->Gfx_EndScene();
    EXPECT_EQ(TargetPixels(target), alone);
    engine->Target_Free(target);
}

} // namespace
