// The lamp carried on the pointer in the dark engine room reads "lamp" in letters a player reads:
// its narrow picture (36 x 88, drawn at that size) once carried its file's name in letters about
// 3 pixels high.
#include "WordsRun.h"
#include "support/ContentPicture.h"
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

int Brightness(std::uint32_t p) { return static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)); }

// The card's own colour: the commonest of its opaque pixels.
int FillBrightness(const platform::ArgbImage& image)
{
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t p : image.pixels)
        if (p >> 24 == 255) ++counts[p];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? 0 : Brightness(most->first);
}

// The heights of the bands of rows holding letters, inside the card's outline.
std::vector<int> LetterBands(const platform::ArgbImage& image)
{
    const int fill = FillBrightness(image), margin = 3;
    std::vector<int> bands;
    int run = 0;
    for (int y = margin; y < image.height - margin; ++y) {
        bool ink = false;
        for (int x = margin; x < image.width - margin && !ink; ++x) {
            const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            ink = p >> 24 == 255 && Brightness(p) * 10 < fill * 6;
        }
        if (ink) {
            ++run;
        } else if (run > 0) {
            bands.push_back(run);
            run = 0;
        }
    }
    if (run > 0) bands.push_back(run);
    return bands;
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
