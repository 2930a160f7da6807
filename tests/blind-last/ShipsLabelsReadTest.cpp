// The ships' pictures carry a word a player reads, not a file name ("ship 22 up") squeezed into a
// ship two cells long, its letters about 7 pixels high.
#include "support/PictureWords.h"
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* kShips[] = {"ship2up",   "ship22up",  "ship23up",   "ship3down",
                                  "ship2left", "ship3left", "ship3right", "ship32right"};

std::string PathOf(const std::string& ship) { return "images/Minigames/RushHourPuzzle/" + ship + ".png"; }

// The tallest band of rows that hold the card's dark ink, inside its outline.
int TallestInkBand(const platform::ArgbImage& image)
{
    const int fill = blindplay::FillBrightness(image);
    const int margin = std::max(3, std::min(image.width, image.height) / 16);
    int tallest = 0, run = 0;
    for (int y = margin; y < image.height - margin; ++y) {
        bool ink = false;
        for (int x = margin; x < image.width - margin && !ink; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            ink = p >> 24 == 255 && blindplay::Brightness(p) * 10 < fill * 6;
        }
        run = ink ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

TEST(ShipsLabelsRead, EachShipIsWrittenInAWord)
{
    for (const char* ship : kShips)
        EXPECT_EQ(blindplay::WrittenWords(PathOf(ship)), "ship") << ship;
}

TEST(ShipsLabelsRead, EachShipsLettersAreTallEnoughToRead)
{
    for (const char* ship : kShips) {
        const platform::ArgbImage image = testsupport::ContentPicture(PathOf(ship));
        ASSERT_GT(image.width, 0) << ship;
        EXPECT_GE(TallestInkBand(image), 11) << ship << ": its letters are too small";
    }
}

} // namespace
