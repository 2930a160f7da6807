/*
 * Checks that small pictures packed together in a shared texture page behave as if each had a
 * texture to itself. The drawing tests build the same quads twice, once with the paged handle and
 * once with a separate copy from OwnCopy, and compare the two results with SamePixels. The other
 * tests load, lock, copy and free pictures while watching Pages() and PageOf(), so load order
 * matters: it decides which pictures are neighbours and when a second page opens.
 */
#include "support/PageFixture.h"

namespace enginespeed {
namespace {

// The codes are the ones RenderTest works through: src 1 multiplies texel and vertex colour and
// src 5 adds them, while dst 6 blends by alpha and dst 1 adds to what is there.
struct BlendCase {
    int src, dst;
    std::uint32_t vertex;
};

class PagedBlendTest : public PageTest, public ::testing::WithParamInterface<BlendCase> {};

// A picture between two neighbours in its page, drawn magnified so that filtering reaches its
// edges, with coordinates up to a little beyond them: the pixels a texture of its own gives.
TEST_P(PagedBlendTest, PagedPictureDrawsAsATextureOfItsOwn)
{
    const BlendCase& c = GetParam();
    // The neighbours are plain magenta and green, so a filter that reads past the picture's edge
    // pulls in a strong foreign colour. They have to be loaded just before and just after the
    // pattern.
    Load(Solid(6, 5, 0xFFFF00FF));
    const HTEXTURE paged = Load(Pattern(5, 4, 7));
    Load(Solid(6, 5, 0xFF00FF00));
    ASSERT_NE(paged, 0u);
    // With the pictures on different pages there would be no neighbour to bleed in, and the
    // comparison would prove nothing.
    ASSERT_EQ(Pages(), 1);
    const HTEXTURE own = OwnCopy(paged);

    // The first quad magnifies the 5 x 4 picture six times to 30 x 24. The second starts its
    // coordinates at -0.15 and -0.2, outside the picture, where the page holds something else. The
    // third is 5 x 4 pixels, one for each texel.
    const std::vector<EngineQuad> quads = {
        Span(2, 3, 30, 24, paged, 0, 0, 1, 1, c.vertex, c.src, c.dst),
        Span(34, 3, 24, 30, paged, -0.15f, -0.2f, 1.2f, 1.1f, c.vertex, c.src, c.dst),
        Span(2, 34, 5, 4, paged, 0, 0, 1, 1, c.vertex, c.src, c.dst)};
    // Only the texture differs between the two lists, so a differing pixel can come from nothing
    // but the paging.
    std::vector<EngineQuad> ownQuads;
    for (const EngineQuad& q : quads)
        ownQuads.push_back(WithTexture(q, own));

    const std::vector<std::uint32_t> expected = DrawOn(64, 40, ownQuads);
    const std::vector<std::uint32_t> actual = DrawOn(64, 40, quads);
    EXPECT_TRUE(SamePixels(expected, actual, 64));
    // Two drawings that both came out plain grey would compare equal. Pixel (10, 10) lies inside
    // the first quad, which covers x 2 to 31 and y 3 to 26, so it has to show something else.
    EXPECT_NE(actual[10 * 64 + 10], 0xFF808080u);
}

std::string CaseName(const ::testing::TestParamInfo<BlendCase>& info)
{
    // Test names must be unique within the suite, and the codes alone are not: the first two cases
    // are both 1 and 6, and the index turns them into Src1Dst6_0 and Src1Dst6_1.
    return "Src" + std::to_string(info.param.src) + "Dst" + std::to_string(info.param.dst) + "_" +
           std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Pairs, PagedBlendTest,
                         ::testing::Values(BlendCase{1, 6, 0xFFFFFFFF}, BlendCase{1, 6, 0x80FF8040},
                                           BlendCase{5, 6, 0x80204080}, BlendCase{1, 1, 0xFFFFFFFF},
                                           BlendCase{5, 1, 0x40808080}),
                         CaseName);

// Wrap, mirror and border need coordinates beyond the picture: the paged picture draws them as a
// texture of its own does.
TEST_F(PageTest, OtherAddressModesDrawThePictureItself)
{
    Load(Solid(4, 4, 0xFFFF0000));
    const HTEXTURE paged = Load(Pattern(4, 3, 3));
    Load(Solid(4, 4, 0xFF0000FF));
    const HTEXTURE own = OwnCopy(paged);
    // The last two rows give the axes different modes, which catches code that looks at one axis
    // and applies its mode to both.
    const int modes[][2] = {{AddressWrap, AddressWrap},
                            {AddressMirror, AddressMirror},
                            {AddressBorder, AddressBorder},
                            {AddressWrap, AddressClamp},
                            {AddressClamp, AddressMirror}};
    for (const auto& mode : modes) {
        const std::vector<std::uint32_t> expected =
            DrawOn(48, 40, {Span(1, 1, 40, 36, own, -0.5f, -1, 2.5f, 2)}, mode[0], mode[1]);
        const std::vector<std::uint32_t> actual =
            DrawOn(48, 40, {Span(1, 1, 40, 36, paged, -0.5f, -1, 2.5f, 2)}, mode[0], mode[1]);
        EXPECT_TRUE(SamePixels(expected, actual, 48)) << "address modes " << mode[0] << ", " << mode[1];
    }
}

TEST_F(PageTest, WritingAPagedPictureChangesItsOwnPixelsAlone)
{
    const HTEXTURE left = Load(Solid(4, 4, 0xFF2040C0));
    const HTEXTURE middle = Load(Pattern(4, 4, 11));
    const HTEXTURE right = Load(Solid(4, 4, 0xFFC04020));
    ASSERT_EQ(Pages(), 1);
    // Each 4 x 4 picture is drawn four times as large. The quads cover columns 0 to 15, 20 to 35
    // and 40 to 55, leaving gaps of four pixels.
    const std::vector<EngineQuad> quads = {Quad(0, 0, 16, 16, left), Quad(20, 0, 16, 16, middle),
                                           Quad(40, 0, 16, 16, right)};
    // This is the baseline for the neighbours. It also means the page has been drawn from before
    // the write, so the write has to reach a page already in use.
    const std::vector<std::uint32_t> before = DrawOn(56, 16, quads);

    // The whole left column and one inner pixel of the middle picture.
    std::uint32_t* p = engine->Texture_Lock(middle, false, 0, 0, 2, 4);
    ASSERT_NE(p, nullptr);
    // The lock is two columns wide, but rows lie four pixels apart, the picture's width. So p[y *
    // 4] is x 0 of row y, and p[2 * 4 + 1] is x 1 of row 2.
    for (int y = 0; y < 4; ++y)
        p[y * 4] = 0xFFFFFF00;
    p[2 * 4 + 1] = 0xFF00FFFF;
    engine->Texture_Unlock(middle);

    const std::vector<std::uint32_t> pixels = Pixels(middle);
    EXPECT_EQ(pixels[0], 0xFFFFFF00u);
    EXPECT_EQ(pixels[2 * 4 + 1], 0xFF00FFFFu);
    // Pixel 3 is x 3 of the top row, outside the two locked columns, so it must still hold the
    // pattern.
    EXPECT_EQ(pixels[3], Pattern(4, 4, 11).pixels[3]);
    // The copy has to be taken after the write, or the expected drawing would show the old pixels.
    const HTEXTURE own = OwnCopy(middle);
    const std::vector<std::uint32_t> after = DrawOn(56, 16, quads);
    const std::vector<std::uint32_t> expected =
        DrawOn(56, 16, {Quad(0, 0, 16, 16, left), Quad(20, 0, 16, 16, own), Quad(40, 0, 16, 16, right)});
    EXPECT_TRUE(SamePixels(expected, after, 56));
    // The listed columns are the first and last of each neighbour and each gap, where a write
    // spilling out of the middle picture would show.
    for (int y = 0; y < 16; ++y) {
        for (int x : {0, 15, 16, 19, 36, 39, 40, 55}) // the neighbours and the gaps between
            EXPECT_EQ(after[static_cast<std::size_t>(y) * 56 + x], before[static_cast<std::size_t>(y) * 56 + x])
                << x << "," << y;
    }
    // Proves that the write is visible at all. Column 20 is the middle quad's left edge, and row 5
    // falls in texel row 1 (5 / 4), whose first pixel was overwritten.
    EXPECT_NE(after[5 * 56 + 20], before[5 * 56 + 20]);
}

TEST_F(PageTest, PicturesKeepTheirOwnSizeAndPixelsAndLargeOnesStayOutOfPages)
{
    const Picture small = Pattern(7, 3, 5);
    const HTEXTURE tex = Load(small);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 7);
    EXPECT_EQ(engine->Texture_GetHeight(tex, true), 3);
    EXPECT_EQ(Pixels(tex), small.pixels);
    const std::uint32_t* p = engine->Texture_Lock(tex, true, 2, 1, 3, 2);
    ASSERT_NE(p, nullptr);
    // The pointer starts at the corner of the locked rectangle, not of the picture: x 2, y 1 is
    // index 1 * 7 + 2 = 9.
    EXPECT_EQ(p[0], small.pixels[1 * 7 + 2]);
    EXPECT_EQ(p[7], small.pixels[2 * 7 + 2]); // row pitch = the picture's width
    engine->Texture_Unlock(tex);
    // Columns 5 to 7 would end one past the picture's width of 7. The lock must fail even though
    // the page itself is wider.
    EXPECT_EQ(engine->Texture_Lock(tex, true, 5, 0, 3, 1), nullptr);
    EXPECT_EQ(Pages(), 1);

    // One long side is enough to keep a picture out: this one is only 4 high, while the 500 x 500
    // pictures of the next test do go into a page.
    const HTEXTURE large = Load(Solid(600, 4, 0xFF102030));
    EXPECT_EQ(engine->Texture_GetWidth(large), 600);
    EXPECT_EQ(PageOf(tex), 0);
    EXPECT_EQ(PageOf(large), -1);
    EXPECT_EQ(PageOf(engine->Texture_Create(4, 4)), 0); // a small made texture joins the page too
}

TEST_F(PageTest, FreedPlacesServeNewPicturesAndAFullPageOpensAnother)
{
    // Holds the pictures of page 0 in load order, so first[i] has the colour 0xFF000000 + i. The
    // checks below rely on that.
    std::vector<HTEXTURE> first;
    HTEXTURE overflow = 0;
    // Stops at the first picture that makes a second page. The limit of 64 ends the loop if that
    // never happens, and the assertion after it reports this.
    for (int i = 0; i < 64 && !overflow; ++i) {
        Picture marked = Solid(500, 500, 0xFF000000u + static_cast<std::uint32_t>(i));
        marked.pixels.back() = 0xFFFFFFFF; // rows of one colour would not all take a place in the page
        const HTEXTURE tex = Load(marked);
        ASSERT_NE(tex, 0u);
        if (Pages() == 1)
            first.push_back(tex);
        else
            overflow = tex;
    }
    ASSERT_NE(overflow, 0u) << "one page took 64 pictures of 500 x 500";
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(PageOf(overflow), 1);
    // All earlier pictures went into first, so its size is the overflowing picture's number. If
    // nine fitted, they are 0 to 8 and this one is 0xFF000009.
    EXPECT_EQ(Pixels(overflow)[0], 0xFF000000u + static_cast<std::uint32_t>(first.size()));

    // Frees two places in the middle of the page. first[0] and first[3] stay loaded and are read
    // again below, so the test counts on a page holding at least four pictures.
    engine->Texture_Free(first[1]);
    engine->Texture_Free(first[2]);
    const HTEXTURE again = Load(Solid(500, 500, 0xFFABCDEF));
    const HTEXTURE again2 = Load(Solid(480, 490, 0xFF123456));
    EXPECT_EQ(PageOf(again), 0);
    EXPECT_EQ(PageOf(again2), 0);
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(Pixels(again)[0], 0xFFABCDEFu);
    EXPECT_EQ(Pixels(again2)[480 * 490 - 1], 0xFF123456u);
    EXPECT_EQ(Pixels(first[0])[0], 0xFF000000u);
    EXPECT_EQ(Pixels(first[3])[0], 0xFF000003u);

    // An emptied page stays for the next pictures while it is the only empty one.
    engine->Texture_Free(overflow);
    EXPECT_EQ(Pages(), 2);
    // The handles in slots 1 and 2 were freed above. Putting the newer pictures there lets the
    // loop free each living picture of page 0 exactly once.
    first[1] = again;
    first[2] = again2;
    for (HTEXTURE tex : first)
        engine->Texture_Free(tex);
    // Now both pages are empty, and only one empty page is kept, so the count drops from 2 to 1.
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(PageOf(Load(Solid(8, 8, 0xFFFFFFFF))), 0);
    EXPECT_EQ(Pages(), 1);
}

// Quads of twenty pictures taking turns share one draw call; the later quad stays on top.
TEST_F(PageTest, InterleavedPicturesShareOneDrawCallInTheirOrder)
{
    std::vector<HTEXTURE> pictures;
    // Green rises in steps of 12 up to 19 * 12 = 228, which fits in its byte, so the colour of a
    // pixel tells which picture was drawn there.
    for (int i = 0; i < 20; ++i)
        pictures.push_back(Load(Solid(8, 8, 0xFF000000u | static_cast<std::uint32_t>(i * 12) << 8)));
    const HTARGET target = engine->Target_Create(64, 64, false);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(0);
    engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
    // The counter keeps running across scenes, so only the difference from this value counts.
    const std::uint64_t callsBefore = platform::gl::DrawStats().drawCalls;
    // Neighbouring quads use different pictures and many overlap, so sorting them by picture would
    // change the image. The last one, i = 1999, gives x 1999 % 50 = 49, y 1999 % 37 = 1 and
    // picture 1999 % 20 = 19.
    for (int i = 0; i < 2000; ++i) {
        const EngineQuad q = Quad(static_cast<float>(i % 50), static_cast<float>(i % 37), 8, 8, pictures[i % 20]);
        engine->Gfx_RenderQuad(&q);
    }
    engine->Gfx_EndScene();
    EXPECT_EQ(platform::gl::DrawStats().drawCalls - callsBefore, 1u);
    // The last quad (picture 19 at 49,1) covers the ones before it.
    EXPECT_EQ(TargetPixel(target, 52, 5), 0xFF000000u | (19u * 12u) << 8);
}

TEST_F(PageTest, BlockCopiesReadAndWriteAPagedPicturesOwnPixels)
{
    const Picture picture = Pattern(6, 6, 9);
    Load(Solid(6, 6, 0xFFFFFFFF));
    const HTEXTURE paged = Load(picture);
    const HTEXTURE blank = engine->Texture_Create(4, 4);
    // Takes the 3 x 3 block at (1, 2) and puts it at (1, 0) of the 4 x 4 texture. Its first pixel,
    // copied[1], must therefore equal picture pixel 2 * 6 + 1 = 13.
    engine->Texture_CopyBlock(paged, 1, 2, 3, 3, blank, 1, 0);
    const std::vector<std::uint32_t> copied = Pixels(blank);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(copied[static_cast<std::size_t>(y) * 4 + x + 1], picture.pixels[(y + 2) * 6 + x + 1])
                << x << "," << y;
    // Column 0 lies left of the copied block and keeps the zero of a newly created texture.
    EXPECT_EQ(copied[0], 0u);

    const HTEXTURE red = SolidTexture(2, 2, 0xFFFF0000);
    // The 2 x 2 block fills the picture's last corner, from (4, 4) to (5, 5). Pixel (3, 3),
    // diagonally next to it, must stay as it was.
    engine->Texture_CopyBlock(red, 0, 0, 2, 2, paged, 4, 4);
    const std::vector<std::uint32_t> changed = Pixels(paged);
    EXPECT_EQ(changed[5 * 6 + 5], 0xFFFF0000u);
    EXPECT_EQ(changed[3 * 6 + 3], picture.pixels[3 * 6 + 3]);
    // Reading the pixels back is not enough: drawing one texel to a pixel shows that the copy also
    // reached what is drawn.
    const std::vector<std::uint32_t> drawn = DrawOn(6, 6, {Quad(0, 0, 6, 6, paged)});
    EXPECT_EQ(drawn[5 * 6 + 5], 0xFFFF0000u);
}

} // namespace
} // namespace enginespeed
