// The letter puzzle's cards tell wrong, chosen and right by the tint the game lays on them: each
// card's picture is bright enough round its letter for the tints to read apart (a dark card came out
// dark blue or green, nearly alike), and stays dark under the gold letter in its middle.
#include "game/minigames/Letter.h"
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Mean {
    int r = 0, g = 0, b = 0;
};

// The card's mean colour under a tint, as the sprite's colour multiplies it, down a strip along its
// left side, clear of its letter.
Mean Tinted(const platform::ArgbImage& image, std::uint32_t tint)
{
    long long r = 0, g = 0, b = 0, n = 0;
    for (int i = 0; i < image.width * image.height; ++i) {
        const int x = i % image.width;
        const std::uint32_t p = image.pixels[static_cast<size_t>(i)];
        if (x < 3 || x >= image.width / 8 || p >> 24 < 128) continue;
        r += (p >> 16 & 0xFF) * (tint >> 16 & 0xFF) / 255;
        g += (p >> 8 & 0xFF) * (tint >> 8 & 0xFF) / 255;
        b += (p & 0xFF) * (tint & 0xFF) / 255;
        ++n;
    }
    if (n == 0) return {};
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

int MeanApart(const Mean& a, const Mean& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(LetterCardTints, EachCardsTintsReadApartAndItsMiddleStaysDark)
{
    using Minigames::CLetter;
    for (int card = 0; card < 6; ++card) {
        const std::string path = "images/Minigames/RALetters/FlashCards/racard" + std::to_string(card) + ".png";
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        const Mean wrong = Tinted(image, CLetter::kWrongTint), chosen = Tinted(image, CLetter::kChosenTint),
                   right = Tinted(image, CLetter::kRightTint);
        EXPECT_GE(MeanApart(wrong, right), 60) << path << ": wrong and right look alike";
        EXPECT_GE(MeanApart(wrong, chosen), 60) << path << ": wrong and chosen look alike";
        EXPECT_GE(MeanApart(chosen, right), 60) << path << ": chosen and right look alike";
        const std::uint32_t middle = testsupport::PictureAt(image, 0.5f, 0.5f);
        EXPECT_LT((middle >> 16 & 0xFF) + (middle >> 8 & 0xFF) + (middle & 0xFF), 240u)
            << path << ": the gold letter has no dark ground";
    }
}

} // namespace
