// The lamp carried on the pointer in the dark engine room reads "lamp" in letters a player reads:
// its narrow picture (36 x 88, drawn at that size) once carried its file's name in letters about
// 3 pixels high.
#include "support/WordsRun.h"
#include "support/ContentPicture.h"
#include "support/PictureWords.h"
#include "tools/content/PlaceholderRoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kLamp = "images/AnimatedBGs/ReciprocatingEngineRoom/lamp_holder.png";

// The heights of the bands of rows holding letters, inside the card's outline.
std::vector<int> LetterBands(const platform::ArgbImage& image)
{
    const int fill = blindplay::FillBrightness(image);
    return blindplay::InkBands(
        image, 3, [&](std::uint32_t p) { return p >> 24 == 255 && blindplay::Brightness(p) * 10 < fill * 6; });
}

TEST(EngineRoomLampLetters, TheCarriedLampReadsLampInTallLetters)
{
    EXPECT_EQ(blindlast::WrittenWords(kLamp), "lamp");
    const platform::ArgbImage image = testsupport::ContentPicture(kLamp);
    ASSERT_EQ(image.width, 36);
    ASSERT_EQ(image.height, 88);
    const std::vector<int> bands = LetterBands(image);
    ASSERT_FALSE(bands.empty()) << "the lamp carries no words";
    EXPECT_GE(*std::max_element(bands.begin(), bands.end()), 12) << "its letters are too small to read";
}

} // namespace
