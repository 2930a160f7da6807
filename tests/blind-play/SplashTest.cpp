// The splash pictures.
#include "support/ContentPicture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

// Each splash picture's words read while it fades in and out over black: light letters of a good
// size on a dark ground across the picture's middle.
namespace {

unsigned Luma(std::uint32_t p) { return (30 * ((p >> 16) & 0xFF) + 59 * ((p >> 8) & 0xFF) + 11 * (p & 0xFF)) / 100; }

TEST(SplashWordsRead, LightWordsOnADarkGround)
{
    for (const char* splash : {"images/splashes/Splash1.png", "images/splashes/Splash2.png"}) {
        SCOPED_TRACE(splash);
        const auto image = testsupport::ContentPicture(splash);
        ASSERT_GT(image.width, 0);
        // The ground beside the words, and the rows of the middle band where light ink lies.
        const unsigned ground = Luma(testsupport::PictureAt(image, 0.26f, 0.5f));
        int top = image.height, bottom = -1;
        for (int y = image.height * 3 / 8; y < image.height * 5 / 8; ++y)
            for (int x = image.width / 4; x < image.width * 3 / 4; ++x)
                if (Luma(image.pixels[static_cast<std::size_t>(y) * image.width + x]) >= 180)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_LE(ground, 60u) << "no dark ground beside the words";
        ASSERT_GE(bottom, 0) << "no light words across the middle";
        EXPECT_GE(bottom - top + 1, 40) << "the words are too small to read across the room";
    }
}

} // namespace
