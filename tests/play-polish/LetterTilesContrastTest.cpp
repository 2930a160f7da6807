// The letter puzzle writes each letter in its gold font in a card's middle: every card is dark
// enough there for the letter to read (its light rim, round the middle, shows the card's tint).
#include "PictureColours.h"
#include "support/DemoContent.h"

#include <gmock/gmock.h>

namespace {

TEST(LetterTilesContrast, TheGoldLetterReadsOnEveryCard)
{
    // The gold font's ink (tools/content/make_demo_fonts.sh).
    const playpolish::Colour gold{0xFF, 0xD8, 0x6A};
    std::vector<std::string> weak;
    for (int n = 0; n < 6; ++n) {
        const std::string path =
            testsupport::kDemoContent + "/images/Minigames/RALetters/FlashCards/racard" + std::to_string(n) + ".png";
        platform::ArgbImage image;
        ASSERT_TRUE(playpolish::ReadPicture(path, image)) << path;
        const std::uint32_t middle =
            image.pixels[static_cast<size_t>(image.height / 2) * image.width + image.width / 2];
        const playpolish::Colour card{static_cast<double>(middle >> 16 & 0xFF), static_cast<double>(middle >> 8 & 0xFF),
                                      static_cast<double>(middle & 0xFF)};
        if (const double ratio = playpolish::ContrastRatio(gold, card); ratio < 4.5)
            weak.push_back("racard" + std::to_string(n) + ": " + std::to_string(ratio));
    }
    EXPECT_THAT(weak, testing::IsEmpty());
}

} // namespace
