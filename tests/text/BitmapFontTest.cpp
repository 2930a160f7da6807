/*
 * Checks how bitmap fonts are read, looked up and cached. Tests write small fonts into a temporary
 * folder that is handed to the headless engine, load them by relative path, and compare sizes,
 * page textures and kerning with values worked out from the glyph list. Fonts come either from
 * Create, which makes a new object, or from GetFont, which shares them through a cache until it is
 * cleared. The last test needs no engine and works on bytes and path strings directly.
 */
#include "FontFixture.h"
#include "core2/BitmapFont.h"
#include "core2/FontCache.h"
#include "core2/MemoryInputStream.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>

namespace {

using texttest::Glyph;

// The folder is declared before the engine because the engine's initialiser reads its path;
// destruction runs in reverse, so the engine goes first.
class BitmapFontTest : public ::testing::Test {
protected:
    testsupport::TempDir m_dir;
    testsupport::HeadlessEngineScope m_engine{1024, 768, m_dir.Str()};
};

TEST_F(BitmapFontTest, LaterGlyphWinsAndCodesKeepTheirLow16Bits)
{
    // Cells lie side by side: the first 'A' spans x 0 to 10, the second 10 to 22, the last glyph
    // 22 to 29. Code 0x10042 is stored under 0x42, so three records leave two entries.
    texttest::WriteFont(m_dir, "fonts/A.bin", {{'A', 10, 20}, {'A', 12, 22}, {0x10042, 7, 8}});
    auto font = Core::CBitmapFont::Create("fonts/A.bin");
    float w = 0, h = 0;
    auto glyph = font->GetGlyph('A', &w, &h, 1, 6, 0xFFFFFFFF);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(w, 12.0f);
    EXPECT_EQ(h, 22.0f);
    EXPECT_EQ(glyph->GetScale(), Core::Vector2(12, 22));
    EXPECT_EQ(glyph->GetResource()->GetSourceRect().left, 10.0f); // the second cell
    EXPECT_TRUE(font->HasGlyph(0x42));
    EXPECT_EQ(font->GetGlyphs().size(), 2u);
}

TEST_F(BitmapFontTest, PagesComingBackMakeNewPageResourcesOverSharedImages)
{
    // The page order 0, 1, 0 matters: going back to page 0 starts a third page resource for 'c',
    // although its image is already in use.
    texttest::WriteFont(m_dir, "fonts/P.bin", {{'a', 4, 4, 0}, {'b', 4, 4, 1}, {'c', 4, 4, 0}});
    auto font = Core::CBitmapFont::Create("fonts/P.bin");
    const auto& glyphs = font->GetGlyphs();
    const auto& a = glyphs.at('a').texture;
    const auto& b = glyphs.at('b').texture;
    const auto& c = glyphs.at('c').texture;
    EXPECT_EQ(a->GetSheet()->GetName(), "fonts/P_0.png");
    EXPECT_EQ(b->GetSheet()->GetName(), "fonts/P_1.png");
    EXPECT_EQ(a->GetSheet(), c->GetSheet()); // two images, one sheet each through the texture cache
    EXPECT_NE(a, c);
    const auto& pages = font->GetPageResources();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0], pages[2]);
    EXPECT_EQ(pages[0]->GetSheet(), pages[2]->GetSheet());
    EXPECT_NE(pages[0]->GetSheet(), pages[1]->GetSheet());
    EXPECT_EQ(a->GetHitMode(), 1);
    EXPECT_EQ(a->GetAlphaThreshold(), 128);
}

TEST_F(BitmapFontTest, KerningFilePairsReplaceTheDescriptions)
{
    // The description has A-V as -1 and V-A as -3; the file has A-V as -2 and A-A as 5. The file
    // wins where both name a pair, adds its own and leaves V-A alone, while an unlisted pair gives
    // 0.
    texttest::WriteFont(m_dir, "fonts/K.bin", {{'A', 10, 10}, {'V', 10, 10}}, 0, 0, {{'A', -1, 'V'}, {'V', -3, 'A'}},
                        "K_kern.bin");
    texttest::WriteKerning(m_dir, "fonts/K_kern.bin", {{'A', -2, 'V'}, {'A', 5, 'A'}});
    auto font = Core::CBitmapFont::Create("fonts/K.bin");
    EXPECT_EQ(font->GetKerning('A', 'V'), -2.0f);
    EXPECT_EQ(font->GetKerning('V', 'A'), -3.0f);
    EXPECT_EQ(font->GetKerning('A', 'A'), 5.0f);
    EXPECT_EQ(font->GetKerning('V', 'V'), 0.0f);
    EXPECT_EQ(font->GetKerningFileName(), "K_kern.bin");
}

TEST_F(BitmapFontTest, KerningFolderFromBackslashesOrTheLastSlash)
{
    struct Case {
        std::string fontPath;
        float expected;
    };
    // A kerning file of amount 1 beside the font, and one of amount 2 in "fonts/".
    texttest::WriteFont(m_dir, "fonts/sub/M.bin", {{'A', 10, 10}}, 0, 0, {}, "kern.bin");
    texttest::WriteKerning(m_dir, "fonts/sub/kern.bin", {{'A', 1, 'A'}});
    texttest::WriteKerning(m_dir, "fonts/kern.bin", {{'A', 2, 'A'}});
    const Case cases[] = {
        {".\\fonts\\sub\\M.bin", 1.0f}, // backslashes only: up to the last backslash
        {"fonts/sub/M.bin", 1.0f},
        {"fonts/sub\\M.bin", 2.0f}, // both: up to the last "/", although a backslash follows
        {"fonts\\sub/M.bin", 1.0f},
    };
    // The two kerning files differ only in amount, so the value read tells which folder was used.
    for (const auto& c : cases)
        EXPECT_EQ(Core::CBitmapFont::Create(c.fontPath)->GetKerning('A', 'A'), c.expected) << c.fontPath;
}

TEST_F(BitmapFontTest, PlaceholderForMissingPrintableCharacters)
{
    texttest::WriteFont(m_dir, "fonts/A.bin", {{'A', 10, 20}});
    auto font = Core::CBitmapFont::Create("fonts/A.bin");

    float w = -1, h = -1;
    // Codes 10 and 21 have no glyph and get no placeholder either.
    EXPECT_FALSE(font->GetGlyph(10, &w, &h, 1, 6, 0xFFFFFFFF));
    EXPECT_EQ(w, -1.0f); // untouched
    EXPECT_FALSE(font->GetGlyph(21, &w, &h, 1, 6, 0xFFFFFFFF));

    auto first = font->GetGlyph(32, &w, &h, 5, 1, 0xFF00FF00);
    ASSERT_TRUE(first);
    // The placeholder advances 14 although its sprite is only 10 wide, so width and scale are
    // checked apart.
    EXPECT_EQ(w, 14.0f);
    EXPECT_EQ(h, 12.0f);
    EXPECT_EQ(first->GetScale(), Core::Vector2(10, 12));
    EXPECT_EQ(first->GetColor(), 0xFF00FF00u);
    EXPECT_EQ(first->GetBlendSource(), 5);
    const auto& texture = first->GetResource();
    std::uint32_t* pixels = texture->LockPixels(true);
    ASSERT_NE(pixels, nullptr);
    const int pitch = texture->GetSheet()->GetWidth();
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    // Row 11, column 9 is the far corner of the 10 x 12 picture; rows are a whole sheet width
    // apart, not 10 pixels.
    EXPECT_EQ(pixels[11 * pitch + 9], 0xFFFF0000u);
    texture->UnlockPixels();

    // Later requests get clones of the first, whatever colour they ask for.
    auto second = font->GetGlyph(0x263A, &w, &h, 1, 6, 0xFF0000FF);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetColor(), 0xFF00FF00u);
    EXPECT_EQ(second->GetResource(), texture);
    // Handing out a placeholder must not register it as a glyph.
    EXPECT_FALSE(font->HasGlyph(32));
}

TEST_F(BitmapFontTest, MissingFontFileGivesAnEmptyFont)
{
    auto font = Core::CBitmapFont::Create("fonts/none.bin");
    EXPECT_TRUE(font->GetGlyphs().empty());
    EXPECT_EQ(font->GetLetterSpacing(), 0.0f);
    EXPECT_EQ(font->GetLineSpacing(), 0.0f);
    for (std::uint16_t code : {std::uint16_t(0), std::uint16_t('A'), std::uint16_t(0xFFFF)})
        EXPECT_FALSE(font->HasGlyph(code));
    float w = 0, h = 0;
    auto glyph = font->GetGlyph('A', &w, &h, 1, 6, 0xFFFFFFFF);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(w, 14.0f);
}

TEST_F(BitmapFontTest, CacheKeysAreExactPaths)
{
    texttest::WriteFont(m_dir, "fonts/TopComment.bin", {{'A', 10, 20}});
    auto a = Core::GetFont("fonts/TopComment.bin");
    EXPECT_EQ(a, Core::GetFont("fonts/TopComment.bin"));
    auto b = Core::GetFont("Fonts/TopComment.bin");
    auto c = Core::GetFont(".\\fonts\\TopComment.bin");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(b->HasGlyph('A')); // the resolver matches case and separators
    // Create bypasses the cache, so the same path gives a separate font.
    EXPECT_NE(Core::THolder<Core::CFontBase>(Core::CBitmapFont::Create("fonts/TopComment.bin")), a);
    Core::ClearFontCache();
    EXPECT_TRUE(a->HasGlyph('A')); // held here, lives on
    EXPECT_NE(Core::GetFont("fonts/TopComment.bin"), a);
    // The cache is not part of the fixture, so its fonts are dropped before this test's engine
    // goes away.
    Core::ClearFontCache();
}

TEST(FontFile, HostileDescriptionsReadBounded)
{
    // A glyph count of 2^31 - 1 with four bytes left must not allocate for it.
    Core::CMemoryInputStream in({0x00, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4});
    Core::FontDescription d;
    d.Read(in);
    // The bound is the four bytes left after the count.
    EXPECT_LE(d.glyphs.size(), 4u);
    EXPECT_EQ(Core::FontPagePath("fonts/ButtonFont.bin", 0), "fonts/ButtonFont_0.png");
    EXPECT_EQ(Core::FontPagePath("fonts/NoDot", 2), "fonts/NoDot_2.png");
    // A "/" decides the folder even when a backslash comes later; backslashes count only when
    // there is no "/", and a bare file name gives an empty folder.
    EXPECT_EQ(Core::FontFolder("a/b\\c.bin"), "a/");
    EXPECT_EQ(Core::FontFolder(".\\f\\c.bin"), ".\\f\\");
    EXPECT_EQ(Core::FontFolder("c.bin"), "");
}

} // namespace
