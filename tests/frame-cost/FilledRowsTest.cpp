// A picture whose lower rows all hold one pixel (a font's glyphs fill only its upper rows) takes
// a place in a texture page for its other rows alone, and still reads, draws and takes writes as
// the whole picture.
#include "support/PageFixture.h"
#include "platform/gl/GlEngine.h"

namespace {

using enginespeed::PageTest;
using enginespeed::Picture;
using enginespeed::SamePixels;

constexpr int kSize = 256, kGlyphRows = 40;
constexpr std::uint32_t kClearWhite = 0x00FFFFFF;

Picture FontLike(std::uint32_t seed)
{
    Picture p = enginespeed::Pattern(kSize, kSize, seed);
    std::fill(p.pixels.begin() + kSize * kGlyphRows, p.pixels.end(), kClearWhite);
    return p;
}

TEST_F(PageTest, RowsOfOnePixelBelowAPictureTakeNoPlaceInThePage)
{
    const std::uint64_t before = platform::gl::DrawStats().cardBytes;
    std::vector<HTEXTURE> fonts;
    for (std::uint32_t i = 0; i < 6; ++i)
        fonts.push_back(Load(FontLike(i)));
    // Whole, six of them would take two shelves of 260 rows; their glyph rows fit the first 256.
    EXPECT_LE(platform::gl::DrawStats().cardBytes - before, 2048u * 256u * 4u);
    EXPECT_EQ(Pixels(fonts[2]), FontLike(2).pixels);
    for (HTEXTURE tex : fonts)
        engine->Texture_Free(tex);
}

TEST_F(PageTest, APictureWithRowsLeftOutDrawsAndTakesWritesAsAWholeOne)
{
    const HTEXTURE font = Load(FontLike(7));
    const HTEXTURE own = OwnCopy(font);
    const auto same = [&](const char* what) {
        SCOPED_TRACE(what);
        for (const auto& [v0, v1] : {std::pair{0.0f, 1.0f}, std::pair{0.0f, 0.15f}, std::pair{0.1f, 0.3f}}) {
            const std::vector<EngineQuad> quads = {Span(0, 0, 96, 96, font, 0, v0, 1, v1)};
            EXPECT_TRUE(SamePixels(DrawOn(96, 96, {WithTexture(quads[0], own)}), DrawOn(96, 96, quads), 96))
                << v0 << ".." << v1;
        }
    };
    same("as loaded");

    std::uint32_t* p = engine->Texture_Lock(font, false, 10, 200, 20, 10);
    ASSERT_NE(p, nullptr);
    for (int y = 0; y < 10; ++y)
        std::fill(p + y * kSize, p + y * kSize + 20, 0xFF20C040u);
    engine->Texture_Unlock(font);
    Picture written = FontLike(7);
    for (int y = 200; y < 210; ++y)
        std::fill(written.pixels.begin() + y * kSize + 10, written.pixels.begin() + y * kSize + 30, 0xFF20C040u);
    EXPECT_EQ(Pixels(font), written.pixels);
    engine->Texture_Free(own);
    const HTEXTURE ownWritten = OwnCopy(font);
    const std::vector<EngineQuad> whole = {Span(0, 0, 96, 96, font, 0, 0, 1, 1)};
    EXPECT_TRUE(SamePixels(DrawOn(96, 96, {WithTexture(whole[0], ownWritten)}), DrawOn(96, 96, whole), 96));
}

} // namespace
