// The lid laid over the third-class general room's dog before it runs stands for the room behind
// it: drawn clear, it shows no blank pale box by the stairs (it once did, a translucent card).
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

TEST(LidOverDogClear, TheLidShowsNothing)
{
    const platform::ArgbImage lid =
        testsupport::ContentPicture("images/AnimatedBGs/ThirdClassGeneralRoom/mask_lid.png");
    ASSERT_EQ(lid.width, 72);
    ASSERT_EQ(lid.height, 100);
    const auto seen = std::count_if(lid.pixels.begin(), lid.pixels.end(), [](std::uint32_t p) { return p >> 24 != 0; });
    EXPECT_EQ(seen, 0) << "pixels of the lid show over the room";
}

} // namespace
