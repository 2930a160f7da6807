/*
 * Drives the engine's texture calls through handles, using two small pictures written to a
 * temporary folder before each test. The folder then becomes the content root, so the relative
 * names in the tests resolve inside it. Results are read back through locked pixel pointers or one
 * pixel at a time, and a failed call shows as handle 0, size 0 or a null pointer.
 */
#include "EngineFixture.h"
#include "platform/ImageCodec.h"
#include "support/TempDir.h"
#include <algorithm>

namespace {

// A 4 x 3 picture whose pixel (x, y) is 0xAA0000xy-ish, so every pixel is told apart.
std::vector<std::uint32_t> Pattern(std::uint32_t alpha)
{
    // Row by row from the top, so pixel (x, y) sits at index y * 4 + x. The largest values, 3 * 60
    // = 180 and 2 * 100 = 200, fit in a byte, so no channel spills into the next. With alpha 0x80,
    // pixel (1, 1) is 0x803C6420.
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t y = 0; y < 3; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x)
            pixels.push_back((alpha << 24) | (x * 60) << 16 | (y * 100) << 8 | 0x20);
    }
    return pixels;
}

class TextureTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        std::filesystem::create_directories(dir.Path() / "Images");
        ASSERT_TRUE(platform::WritePng((dir.Path() / "Images" / "Pattern.png").string(), 4, 3, Pattern(0x80).data()));
        // One flat colour, because JPEG is lossy: the decoded grey may be slightly off, and the
        // test allows a difference of 3.
        const std::vector<std::uint32_t> grey(16 * 8, 0xFF808080);
        ASSERT_TRUE(platform::WriteJpeg((dir.Path() / "Images" / "Grey.jpg").string(), 16, 8, grey.data(), 95));
        platform::SetContentRoot(dir.Str());
    }

    testsupport::TempDir dir;
};

TEST_F(TextureTest, PngLoadsWithItsOwnSizeAndAlpha)
{
    // Both the backslash and the lower case differ from the name on disk, and the load must still
    // find the file.
    HTEXTURE tex = engine->Texture_Load("images\\pattern.png");
    ASSERT_NE(tex, 0u);
    for (bool original : {false, true}) {
        EXPECT_EQ(engine->Texture_GetWidth(tex, original), 4);
        EXPECT_EQ(engine->Texture_GetHeight(tex, original), 3);
    }
    const std::vector<std::uint32_t> expected = Pattern(0x80);
    const std::uint32_t* pixels = engine->Texture_Lock(tex);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(std::vector<std::uint32_t>(pixels, pixels + 12), expected);
    engine->Texture_Unlock(tex);
}

TEST_F(TextureTest, JpegLoadsOpaque)
{
    HTEXTURE tex = engine->Texture_Load("Images/Grey.jpg");
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 16);
    EXPECT_EQ(engine->Texture_GetHeight(tex), 8);
    const std::uint32_t p = engine->Pixel(tex, 5, 5);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x80, 3);
}

TEST_F(TextureTest, LoadFromMemoryAndFromSize)
{
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(platform::ReadContentFile("Images/Pattern.png", bytes));
    const auto size = static_cast<std::uint32_t>(bytes.size());
    HTEXTURE a = engine->Texture_LoadFromMemory(bytes.data(), size);
    // With a size given, the first argument is the picture's bytes, not a file name.
    HTEXTURE b = engine->Texture_Load(reinterpret_cast<const char*>(bytes.data()), size);
    EXPECT_EQ(engine->Texture_GetWidth(a), 4);
    EXPECT_EQ(engine->Texture_GetWidth(b), 4);
    EXPECT_NE(a, b);
}

TEST_F(TextureTest, FailuresGiveZero)
{
    dir.Write("Images/Broken.png", "\x89PNG not really");
    // The third name climbs out of the content root; it must fail even though the picture exists
    // inside it.
    for (const char* name : {"Images/Missing.png", "Images/Broken.png", "../Images/Pattern.png", ""})
        EXPECT_EQ(engine->Texture_Load(name), 0u) << name;
    EXPECT_EQ(engine->Texture_LoadFromMemory(nullptr, 0), 0u);
    EXPECT_EQ(engine->Texture_Create(0, 10), 0u);
    EXPECT_EQ(engine->Texture_GetWidth(12345), 0);
    EXPECT_EQ(engine->Texture_Lock(12345), nullptr);
}

TEST_F(TextureTest, LockReturnsTheRectangleWithTheTexturePitch)
{
    HTEXTURE tex = engine->Texture_Load("Images/Pattern.png");
    const std::vector<std::uint32_t> expected = Pattern(0x80);
    std::uint32_t* block = engine->Texture_Lock(tex, true, 1, 1, 2, 2);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0], expected[1 * 4 + 1]);
    EXPECT_EQ(block[1], expected[1 * 4 + 2]);
    EXPECT_EQ(block[4], expected[2 * 4 + 1]); // next row: pitch is the texture width
    EXPECT_EQ(block[5], expected[2 * 4 + 2]);
    engine->Texture_Unlock(tex);
    // 3 + 2 passes the width of 4 and 2 + 2 the height of 3. A lock is refused whole, not clipped
    // as a block copy is.
    EXPECT_EQ(engine->Texture_Lock(tex, true, 3, 2, 2, 2), nullptr); // reaches outside
}

TEST_F(TextureTest, CreateIsTransparentAndWritable)
{
    HTEXTURE tex = engine->Texture_Create(5, 7);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 5);
    EXPECT_EQ(engine->Texture_GetHeight(tex, true), 7);
    std::uint32_t* p = engine->Texture_Lock(tex, false);
    EXPECT_EQ(std::count(p, p + 35, 0u), 35);
    // (4, 6) is the last pixel of the 5 x 7 texture, so this rectangle just fits.
    engine->Texture_Lock(tex, false, 4, 6, 1, 1)[0] = 0xFF123456;
    engine->Texture_Unlock(tex);
    EXPECT_EQ(engine->Pixel(tex, 4, 6), 0xFF123456u);
    engine->Texture_Free(tex);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 0);
}

TEST_F(TextureTest, CopyBlockIsClippedToBothTextures)
{
    HTEXTURE src = SolidTexture(4, 4, 0xFF00FF00);
    HTEXTURE dst = engine->Texture_Create(3, 3);
    // From (1, 1) the source has 3 x 3 pixels left and the target 2 x 2, so 2 x 2 are copied and
    // the target's first row and column stay zero.
    engine->Texture_CopyBlock(src, 1, 1, 4, 4, dst, 1, 1); // would reach past both
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(engine->Pixel(dst, x, y), (x >= 1 && y >= 1) ? 0xFF00FF00u : 0u) << x << "," << y;
    }
    // Source pixel (1, 1) lands on (0, 0); the other three fall at negative coordinates.
    engine->Texture_CopyBlock(src, 0, 0, 2, 2, dst, -1, -1); // only one pixel lands
    EXPECT_EQ(engine->Pixel(dst, 0, 0), 0xFF00FF00u);
    EXPECT_EQ(engine->Pixel(dst, 1, 0), 0u);
}

TEST_F(TextureTest, TargetsHaveTextures)
{
    HTARGET target = engine->Target_Create(64, 32, false);
    ASSERT_NE(target, 0u);
    HTEXTURE tex = engine->Target_GetTexture(target);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 64);
    EXPECT_EQ(engine->Texture_GetHeight(tex), 32);
    // The texture goes with its target: the handle taken earlier stops answering without a
    // Texture_Free of its own.
    engine->Target_Free(target);
    EXPECT_EQ(engine->Target_GetTexture(target), 0u);
    EXPECT_EQ(engine->Texture_GetWidth(tex), 0);
}

} // namespace
