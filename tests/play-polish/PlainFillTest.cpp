// The plain fill is stretched under the hat fishing, the close-ups' grounds, the heads-up strips and
// the fades: one colour throughout, so that no name or border of the picture shows blown up there.
#include "PictureColours.h"
#include "support/DemoContent.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainFill, IsOneColourWithoutNameOrBorder)
{
    const std::string path = testsupport::kDemoContent + "/images/black_hole.png";
    platform::ArgbImage fill;
    ASSERT_TRUE(playpolish::ReadPicture(path, fill)) << path;
    ASSERT_FALSE(fill.pixels.empty());
    int other = 0;
    for (const std::uint32_t p : fill.pixels)
        if (p != fill.pixels.front()) ++other;
    EXPECT_EQ(other, 0) << "pixels unlike the first one in " << path;
    EXPECT_EQ(fill.pixels.front() >> 24, 0xFFu) << "the fill is opaque";
}

} // namespace
