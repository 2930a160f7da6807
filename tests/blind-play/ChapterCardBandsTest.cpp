// The chapter cards draw their band of lines twice, the upper one mirrored top to bottom: the band's
// picture reads the same both ways up, so that neither band shows words upside down.
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int Difference(std::uint32_t a, std::uint32_t b)
{
    int d = 0;
    for (int shift : {24, 16, 8, 0})
        d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
}

TEST(ChapterCardBands, TheBandReadsTheSameMirroredTopToBottom)
{
    const auto image = testsupport::ContentPicture("images/CutScenes/cut_scene_lines.png");
    ASSERT_GT(image.width, 0);
    int opaque = 0, unlike = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            // A band a row off its middle still reads the same: the mirror is matched a row either way.
            bool like = false;
            for (int m = image.height - 2 - y; m <= image.height - y; ++m)
                like = like || (m >= 0 && m < image.height &&
                                Difference(p, image.pixels[static_cast<size_t>(m) * image.width + x]) <= 60);
            opaque += (p >> 24) > 200;
            unlike += !like;
        }
    EXPECT_GT(opaque, image.width) << "no line drawn";
    EXPECT_EQ(unlike, 0) << "pixels that differ from their mirror: the upper band reads upside down";
}

} // namespace
