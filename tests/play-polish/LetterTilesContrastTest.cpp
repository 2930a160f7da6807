// The letter puzzle writes each letter in its gold font on a card: every card is dark enough under
// the gold for the letter to read.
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
        playpolish::Colour card;
        ASSERT_TRUE(playpolish::MeanColour(path, card)) << path;
        if (const double ratio = playpolish::ContrastRatio(gold, card); ratio < 4.5)
            weak.push_back("racard" + std::to_string(n) + ": " + std::to_string(ratio));
    }
    EXPECT_THAT(weak, testing::IsEmpty());
}

} // namespace
