// The names written on the ship map's room cards read at the size the map draws them (a 160 x 120
// picture drawn at 140 x 105): a long name takes two or three lines rather than shrinking to tiny
// letters.
#include "support/ContentPicture.h"
#include "support/PictureWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float kDrawnShare = 105.0f / 120.0f;

// The heights of the bands of rows holding ink (pixels far from the card's own colour), in pixels
// of the picture; the card's rim is left out.
std::vector<int> InkBands(const platform::ArgbImage& image)
{
    const std::uint32_t fill = image.pixels[static_cast<size_t>(6) * image.width + 6];
    const auto far = [&](std::uint32_t p) {
        int d = 0;
        for (int shift : {16, 8, 0})
            d += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((fill >> shift) & 0xFF));
        return d > 120;
    };
    return blindplay::InkBands(image, 4, far);
}

TEST(MapRoomNamesSight, EveryRoomsNameHasLettersOfTwelvePixelsOnScreen)
{
    const char* rooms[] = {"AftWellDeck",
                           "BoatDeck",
                           "BoilerRoom",
                           "CargoHold",
                           "CompassPlatform",
                           "ControlRoom",
                           "FirstClassBaggage",
                           "FirstClassGalley",
                           "FirstClassLounge",
                           "FirstClassParlorSuite",
                           "FirstClassStaircase",
                           "ForecastleWellDeck",
                           "MailRoom",
                           "PoopDeck",
                           "ProfessorsRoom",
                           "PursersOffice",
                           "ReadingAndWritingRoom",
                           "ReciprocatingEngineRoom",
                           "ShipsHospital",
                           "SmokeRoom",
                           "Steambaths",
                           "ThirdClassCabin",
                           "ThirdClassGeneralRoom",
                           "TurbineEngineRoom",
                           "Verandah",
                           "WheelhouseBridge",
                           "WirelessRoom"};
    for (const char* room : rooms)
        for (const char* look : {"_on", "_off"}) {
            const std::string path = std::string("images/Map/MapButtons/") + room + look + ".png";
            const auto image = testsupport::ContentPicture(path);
            ASSERT_GT(image.width, 12) << path;
            const std::vector<int> bands = InkBands(image);
            ASSERT_FALSE(bands.empty()) << path << ": no name written";
            // Each line's band runs from its tallest letter to its lowest tail: none is below 12 px.
            const int lowest = *std::min_element(bands.begin(), bands.end());
            EXPECT_GE(lowest * kDrawnShare, 12.0f)
                << path << ": a line of its name is " << lowest * kDrawnShare << " px high on the map";
        }
}

} // namespace
