// The ship map's arrows are slim ways, clear round them, so that they never lie as boxes over the
// rooms they join; the journal's page arrows are broad bright arrows that read at the page's foot.
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The share of the picture's pixels that are all but opaque.
float OpaqueShare(const platform::ArgbImage& image)
{
    int opaque = 0;
    for (const std::uint32_t p : image.pixels)
        opaque += (p >> 24) > 200;
    return image.pixels.empty() ? 0.0f : static_cast<float>(opaque) / static_cast<float>(image.pixels.size());
}

TEST(MapAndJournalArrowsSight, TheMapsArrowsAreSlimWaysClearRoundThem)
{
    for (const char* path : {"images/Map/arrow.png", "images/Map/arrow_long.png"}) {
        const auto image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        EXPECT_LT(OpaqueShare(image), 0.3f) << path << ": a box over the rooms beside it";
        EXPECT_GT(OpaqueShare(image), 0.03f) << path << ": no way drawn";
        for (const int corner : {0, image.width - 1, (image.height - 1) * image.width, image.width * image.height - 1})
            EXPECT_EQ(image.pixels[static_cast<size_t>(corner)] >> 24, 0u) << path << ": its corners cover the rooms";
    }
}

TEST(MapAndJournalArrowsSight, TheJournalsPageArrowIsABroadBrightArrow)
{
    const auto image = testsupport::ContentPicture("images/JournalRecords/j_arrow.png");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(OpaqueShare(image), 0.3f) << "too thin to read at the page's foot";
    // Its tip at the right: the middle row is opaque nearer the right end than the top row is.
    const auto lastOpaque = [&](int y) {
        int last = -1;
        for (int x = 0; x < image.width; ++x)
            if ((image.pixels[static_cast<size_t>(y) * image.width + x] >> 24) > 200) last = x;
        return last;
    };
    EXPECT_GT(lastOpaque(image.height / 2), lastOpaque(1) + image.width / 4) << "it does not point right";
}

} // namespace
