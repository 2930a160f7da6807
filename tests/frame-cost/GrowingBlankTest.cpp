// A made texture too large for a page (the particle atlas, 1024 x 1024) takes the card only for
// the rows written so far, and reads, draws and takes writes as the whole transparent picture.
#include "support/PageFixture.h"
#include "platform/gl/GlEngine.h"

namespace {

using enginespeed::PageTest;
using enginespeed::SamePixels;

constexpr int kAtlasSize = 1024;

// The total may include what other textures already take, so the test compares differences between
// readings.
std::uint64_t CardBytes() { return platform::gl::DrawStats().cardBytes; }

// Writes a w x h block of a pattern at (x, y), as the atlas loads a frame; mirrors it in expected.
void WriteBlock(EngineInterface& engine, HTEXTURE tex, int x, int y, int w, int h, std::vector<std::uint32_t>& expected)
{
    // The pointer stands at the block's first pixel, but rows lie a whole picture's width apart,
    // hence steps of kAtlasSize and not w.
    std::uint32_t* p = engine.Texture_Lock(tex, false, x, y, w, h);
    ASSERT_NE(p, nullptr);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Opaque and varying both ways, so that misplaced pixels show: i = 1, j = 0 gives
            // 0xFF250540.
            const std::uint32_t pixel = 0xFF000000u | static_cast<std::uint32_t>((i * 37 + j * 11) % 256) << 16 |
                                        static_cast<std::uint32_t>((i * 5 + j * 29) % 256) << 8 | 0x40u;
            p[j * kAtlasSize + i] = pixel;
            expected[static_cast<std::size_t>(y + j) * kAtlasSize + x + i] = pixel;
        }
    engine.Texture_Unlock(tex);
}

TEST_F(PageTest, ALargeBlankHoldsOnlyItsWrittenRowsAndDrawsAsTheWholePicture)
{
    const std::uint64_t before = CardBytes();
    const HTEXTURE atlas = engine->Texture_Create(kAtlasSize, kAtlasSize);
    ASSERT_NE(atlas, 0u);
    EXPECT_EQ(CardBytes(), before) << "nothing written yet";
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0u);
    // Rows 20 to 49 come first; the second block lies above them and needs no more height. The
    // limit of 64 rows is 262144 bytes, against 4 MB for the whole picture.
    WriteBlock(*engine, atlas, 100, 20, 40, 30, expected);
    WriteBlock(*engine, atlas, 0, 0, 16, 16, expected);
    EXPECT_LE(CardBytes() - before, 64u * kAtlasSize * 4u);
    EXPECT_EQ(Pixels(atlas), expected);

    // The copy holds the pixels of this moment, so it is made again after the later write; the
    // lambda captures it by reference and then draws the newer one.
    HTEXTURE own = OwnCopy(atlas);
    const auto same = [&](const char* what, EngineQuad quad, int address) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(SamePixels(DrawOn(96, 96, {WithTexture(quad, own)}, address, address),
                               DrawOn(96, 96, {quad}, address, address), 96));
    };
    same("a frame, scaled",
         Span(0, 0, 96, 96, atlas, 100.0f / kAtlasSize, 20.0f / kAtlasSize, 140.0f / kAtlasSize, 50.0f / kAtlasSize),
         AddressClamp);
    // 0.2 of 1024 reaches about row 205, so most of this quad reads rows below 49, which must come
    // out transparent.
    same("past the rows written", Span(0, 0, 96, 96, atlas, 0.0f, 0.0f, 0.2f, 0.2f), AddressClamp);
    same("the whole picture", Span(0, 0, 96, 96, atlas, 0.0f, 0.0f, 1.0f, 1.0f), AddressBorder);
    const std::uint64_t withCopy = CardBytes();
    EXPECT_LE(withCopy - before, 64u * kAtlasSize * 4u + static_cast<std::uint64_t>(kAtlasSize) * kAtlasSize * 4u)
        << "the rows written, and the copy";

    // Rows 900 to 909 lie far below those held, which forces the growth.
    WriteBlock(*engine, atlas, 500, 900, 20, 10, expected);
    EXPECT_EQ(Pixels(atlas), expected) << "grown down, the rows above kept";
    own = OwnCopy(atlas);
    // From -0.5 to 1.5 the quad crosses the picture's edge twice each way, so it must wrap at row
    // 1024, not at the last row written.
    same("wrapped down the picture", Span(0, 0, 96, 96, atlas, -0.5f, -0.5f, 1.5f, 1.5f), AddressWrap);
    const std::uint64_t grown = CardBytes();
    engine->Texture_Free(atlas);
    EXPECT_EQ(grown - CardBytes(), static_cast<std::uint64_t>(kAtlasSize) * kAtlasSize * 4u)
        << "the whole picture, once grown";
}

} // namespace
