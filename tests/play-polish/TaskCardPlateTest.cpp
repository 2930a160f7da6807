// The task cards write their names in white over the plate: the plate is dark, so that the names
// read, whatever the picture's own caption says.
#include "PictureColours.h"
#include "support/DemoContent.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskCardPlate, ThePlateIsDarkUnderTheWhiteNames)
{
    const std::string path = testsupport::kDemoContent + "/images/ui/gamewindow/plate.png";
    platform::ArgbImage plate;
    ASSERT_TRUE(playpolish::ReadPicture(path, plate)) << path;
    int light = 0;
    for (int y = plate.height / 4; y < plate.height * 3 / 4; ++y)
        for (int x = plate.width / 10; x < plate.width * 9 / 10; ++x) {
            const std::uint32_t p = plate.pixels[static_cast<size_t>(y) * plate.width + x];
            const unsigned luma = (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10;
            if (luma > 110) ++light;
        }
    EXPECT_EQ(light, 0) << "light pixels where the white names are written";
}

} // namespace
