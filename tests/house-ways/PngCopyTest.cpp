// The hand copy of the usual true-colour layouts (DecodeImage) gives SDL's own converter's pixels,
// for every layout SDL_image hands over: PNGs of each colour type written by the test, a pixel
// row and a pixel column among them.
#include "platform/ImageCodec.h"
#include "support/PngChunks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testsupport::png::BigEndian;
using testsupport::png::Bytes;
using testsupport::png::Chunk;
using testsupport::png::Stored;

// One picture's layout and its samples, row by row, as the PNG holds them.
struct Layout {
    const char* what;
    int width, height;
    int depth;      // bits per sample
    int colourType; // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    int channels;
    Bytes palette, transparency; // PLTE and tRNS, palette pictures only
};

// Samples that differ from pixel to pixel and channel to channel; a 16-bit sample repeats its
// high byte, so that cutting or scaling it to 8 bits agree.
Bytes Samples(const Layout& l)
{
    Bytes rows;
    for (int y = 0; y < l.height; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < l.width; ++x)
            for (int c = 0; c < l.channels; ++c) {
                const int i = (y * l.width + x) * l.channels + c;
                const auto sample = static_cast<char>(l.colourType == 3 ? i % 4 : (i * 53 + c * 71 + 17) & 0xFF);
                rows += sample;
                if (l.depth == 16) rows += sample;
            }
    }
    return rows;
}

Bytes Png(const Layout& l)
{
    Bytes header = BigEndian(static_cast<std::uint32_t>(l.width)) + BigEndian(static_cast<std::uint32_t>(l.height));
    header += static_cast<char>(l.depth);
    header += static_cast<char>(l.colourType);
    header += Bytes(3, '\0');
    Bytes png = Bytes("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header);
    if (!l.palette.empty()) png += Chunk("PLTE", l.palette);
    if (!l.transparency.empty()) png += Chunk("tRNS", l.transparency);
    return png + Chunk("IDAT", Stored(Samples(l))) + Chunk("IEND", "");
}

// The 0xAARRGGBB pixels the samples stand for, where they can be told without a decoder.
std::vector<std::uint32_t> Expected(const Layout& l)
{
    const Bytes rows = Samples(l);
    const int step = l.depth / 8;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
            const std::size_t at = 1 + static_cast<std::size_t>(y) * (1 + l.width * l.channels * step) +
                                   static_cast<std::size_t>(x) * l.channels * step;
            auto sample = [&](int c) {
                return static_cast<std::uint32_t>(static_cast<unsigned char>(rows[at + c * step]));
            };
            std::uint32_t a = 255, r = 0, g = 0, b = 0;
            if (l.colourType == 2 || l.colourType == 6) {
                r = sample(0), g = sample(1), b = sample(2);
                if (l.colourType == 6) a = sample(3);
            } else if (l.colourType == 0 || l.colourType == 4) {
                r = g = b = sample(0);
                if (l.colourType == 4) a = sample(1);
            } else {
                const std::size_t i = sample(0);
                r = static_cast<unsigned char>(l.palette[3 * i]), g = static_cast<unsigned char>(l.palette[3 * i + 1]),
                b = static_cast<unsigned char>(l.palette[3 * i + 2]);
                if (i < l.transparency.size()) a = static_cast<unsigned char>(l.transparency[i]);
            }
            pixels.push_back(a << 24 | r << 16 | g << 8 | b);
        }
    return pixels;
}

TEST(PngCopy, TheHandCopyGivesTheConvertersPixelsForEveryLayout)
{
    const Bytes palette("\x10\x20\x30\xF0\x80\x08\x00\xFF\x7F\xC0\xC0\xC0", 12);
    const Layout layouts[] = {
        {"true colour with alpha", 5, 3, 8, 6, 4, "", ""},
        {"true colour without alpha", 5, 3, 8, 2, 3, "", ""},
        {"16-bit true colour", 4, 3, 16, 2, 3, "", ""},
        {"16-bit true colour with alpha", 4, 3, 16, 6, 4, "", ""},
        {"palette", 6, 2, 8, 3, 1, palette, ""},
        {"palette with alpha", 6, 2, 8, 3, 1, palette, Bytes("\xFF\x80\x00", 3)},
        {"grey", 5, 2, 8, 0, 1, "", ""},
        {"grey with alpha", 5, 2, 8, 4, 2, "", ""},
        {"a row, with alpha", 7, 1, 8, 6, 4, "", ""},
        {"a column, with alpha", 1, 7, 8, 6, 4, "", ""},
        {"a row, without alpha", 7, 1, 8, 2, 3, "", ""},
        {"a column, without alpha", 1, 7, 8, 2, 3, "", ""},
    };
    for (const Layout& l : layouts) {
        const Bytes png = Png(l);
        platform::ArgbImage copied, converted;
        ASSERT_TRUE(platform::DecodeImage(png.data(), png.size(), copied)) << l.what;
        ASSERT_TRUE(platform::DecodeImageBySdlConverter(png.data(), png.size(), converted)) << l.what;
        EXPECT_EQ(copied.width, l.width) << l.what;
        EXPECT_EQ(copied.height, l.height) << l.what;
        EXPECT_EQ(converted.width, l.width) << l.what;
        EXPECT_EQ(converted.height, l.height) << l.what;
        const std::vector<std::uint32_t> hand(copied.pixels.begin(), copied.pixels.end());
        const std::vector<std::uint32_t> sdl(converted.pixels.begin(), converted.pixels.end());
        EXPECT_EQ(hand, sdl) << l.what;
        // Where the samples alone tell the pixels, both give them.
        if (l.transparency.empty()) EXPECT_EQ(hand, Expected(l)) << l.what;
    }
}

} // namespace
