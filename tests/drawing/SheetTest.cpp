/*
 * Follows a sheet from its name to its texture: the device's cache hands out the sheet, and the
 * first GetTexture loads the picture. A JPEG may have a companion whose name ends in an
 * underscore, and the companion's green becomes the alpha. Failures are read from debugText and
 * the engine's log, so tests that expect success also check that debugText stayed empty.
 */
#include "support/DrawingFixture.h"

namespace {

using Core::CSheet;
using Core::THolder;

TEST_F(DrawingTest, SheetLoadsAtTheFirstRequestOnly)
{
    WriteSolidPng("images/Items/wrench.png", 8, 4, 0xFF336699);
    THolder<CSheet> sheet = Device().GetTexture("images/Items/wrench.png");
    // Counted after the sheet exists but before it loads, so the difference of one is the load
    // itself.
    const int before = Engine().TextureCount();
    EXPECT_EQ(sheet->GetLoadedTexture(), 0u);
    EXPECT_EQ(sheet->GetWidth(), 0);
    const HTEXTURE tex = sheet->GetTexture();
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(Engine().TextureCount(), before + 1);
    EXPECT_EQ(sheet->GetTexture(), tex);
    EXPECT_EQ(sheet->GetWidth(), 8);
    EXPECT_EQ(sheet->GetHeight(), 4);
    sheet->Free();
    EXPECT_EQ(Engine().TextureCount(), before);
    EXPECT_EQ(sheet->GetWidth(), 8); // name, size and kind stay
    // After Free the next request loads the picture again, so a held sheet stays usable.
    EXPECT_NE(sheet->GetTexture(), 0u);
}

TEST_F(DrawingTest, TheCacheKeepsOneSheetPerExactName)
{
    THolder<CSheet> a = Device().GetTexture("images/a.png");
    EXPECT_EQ(Device().GetTexture("images/a.png"), a);
    EXPECT_NE(Device().GetTexture("Images/a.png"), a); // case and separators matter in the cache
    const std::size_t cached = Device().GetCachedTextureCount();
    // A sheet without a name does not enter the cache, so its holder is the only way to reach it.
    THolder<CSheet> blank = Device().CreateTexture(4, 4);
    EXPECT_EQ(Device().GetCachedTextureCount(), cached);
    // A named blank sheet takes over the cache entry of that name. The older sheet lives on in a,
    // but new requests no longer get it.
    THolder<CSheet> named = Device().CreateNamedTexture(4, 4, "images/a.png");
    EXPECT_EQ(Device().GetTexture("images/a.png"), named);
    EXPECT_EQ(named->GetKind(), CSheet::Blank);
}

TEST_F(DrawingTest, BlankSheetIsCreatedTransparent)
{
    THolder<CSheet> sheet = Device().CreateTexture(5, 3);
    const HTEXTURE tex = sheet->GetTexture();
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(Engine().Texture_GetWidth(tex), 5);
    EXPECT_EQ(Engine().Pixel(tex, 4, 2), 0u);
}

TEST_F(DrawingTest, MissingPngFallsBackToTheJpegPairWithItsCompanion)
{
    WriteJpeg("images/P.jpg", 8, 8, 0xFF20C020);
    WriteJpeg("images/P_.jpg", 4, 2, 0xFF00A000); // smaller companion: only the top-left 4 x 2 changes
    THolder<CSheet> sheet = Device().GetTexture("images/P.png");
    const HTEXTURE tex = sheet->GetTexture();
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(sheet->GetWidth(), 8);
    // The missing PNG is not reported, because the JPEG took its place.
    EXPECT_EQ(debugText, "");
    const std::uint32_t inside = Engine().Pixel(tex, 3, 1);
    // The companion's green, 0xA0, is now the alpha. JPEG loses a little, hence the tolerance.
    EXPECT_NEAR(static_cast<int>(inside >> 24), 0xA0, 3);
    EXPECT_NEAR(static_cast<int>((inside >> 8) & 0xFF), 0xC0, 4); // colour kept
    // (4, 1) and (3, 2) are the first pixels right of and below the 4 x 2 companion, and they stay
    // opaque.
    EXPECT_EQ(Engine().Pixel(tex, 4, 1) >> 24, 0xFFu);
    EXPECT_EQ(Engine().Pixel(tex, 3, 2) >> 24, 0xFFu);
}

TEST_F(DrawingTest, JpegNameTakesItsCompanionDirectly)
{
    WriteJpeg("Wall/W1.jpg", 4, 4, 0xFF808080);
    WriteJpeg("Wall/W1_.jpg", 4, 4, 0xFF004000);
    THolder<CSheet> sheet = Device().GetTexture("Wall/W1.jpg");
    const HTEXTURE tex = sheet->GetTexture();
    ASSERT_NE(tex, 0u);
    EXPECT_NEAR(static_cast<int>(Engine().Pixel(tex, 2, 2) >> 24), 0x40, 3);
}

TEST_F(DrawingTest, MissingTextureIsReportedOnce)
{
    THolder<CSheet> sheet = Device().GetTexture("images/Q.jpg");
    const std::string line = "ERROR: Texture not found (images/Q.jpg)\n";
    EXPECT_EQ(sheet->GetTexture(), 0u);
    EXPECT_EQ(debugText, line);
    // The second request fails again but adds no line, so a sprite drawn every frame does not
    // flood the log.
    EXPECT_EQ(sheet->GetTexture(), 0u);
    EXPECT_EQ(debugText, line);
    ASSERT_EQ(Engine().LogLines().size(), 1u);
    EXPECT_EQ(Engine().LogLines()[0], line);
    EXPECT_EQ(sheet->GetWidth(), 0);
}

TEST_F(DrawingTest, MissingCompanionLeavesTheAlpha)
{
    WriteJpeg("images/Solo.jpg", 4, 4, 0xFF808080);
    THolder<CSheet> sheet = Device().GetTexture("images/Solo.jpg");
    const HTEXTURE tex = sheet->GetTexture();
    ASSERT_NE(tex, 0u);
    // Without a companion the picture stays opaque, and its absence is no error.
    EXPECT_EQ(Engine().Pixel(tex, 1, 1) >> 24, 0xFFu);
    EXPECT_EQ(debugText, "");
}

} // namespace
