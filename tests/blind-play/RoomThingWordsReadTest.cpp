// The small things to take in the rooms are written with words a player reads ("key", "panel
// key"), not a glued id ("steambathskey") squeezed to letters about 4 pixels high inside the oval.
#include "blind-play/PictureWords.h"
#include "support/ContentPicture.h"
#include "tools/content/PlaceholderRoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RoomThing {
    const char* path;
    const char* words;
};

constexpr RoomThing kThings[] = {
    {"Scenes/ForecastleWellDeck_4/it_mailslotkey.png", "key"},
    {"Scenes/FirstClassParlorSuite_5/it_steambathskey.png", "key"},
    {"Scenes/CompassPlatform_4/it_panelkey.png", "panel key"},
    {"Scenes/SmokeRoom_6/it_powderbrush.png", "brush"},
    {"Scenes/WirelessRoom_6/it_doorhandle.png", "door handle"},
};

using blindplay::Brightness;
using blindplay::FillBrightness;
using blindplay::WrittenWords;

bool IsInk(const platform::ArgbImage& image, int x, int y, int fill)
{
    const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
    return p >> 24 == 255 && Brightness(p) * 10 < fill * 6;
}

// The rows inside the oval's dark rim, found down its middle column: [first, last).
std::pair<int, int> InsideTheRim(const platform::ArgbImage& image, int fill)
{
    const int x = image.width / 2;
    int top = 0, bottom = image.height - 1;
    while (top < image.height && !IsInk(image, x, top, fill))
        ++top;
    while (top < image.height && IsInk(image, x, top, fill))
        ++top;
    while (bottom > 0 && !IsInk(image, x, bottom, fill))
        --bottom;
    while (bottom > 0 && IsInk(image, x, bottom, fill))
        --bottom;
    return {top, bottom + 1};
}

// The heights of the bands of rows that hold letters across the middle third of the oval, inside its
// dark rim (whose curve reaches further in at the top and bottom of a wider band).
// Letters that touch the rim down the middle column would be taken for it: they stand clear of it.
std::vector<int> OvalLetterBands(const platform::ArgbImage& image)
{
    const int fill = FillBrightness(image);
    const auto rows = InsideTheRim(image, fill);
    const int first = rows.first, last = rows.second;
    std::vector<int> bands;
    int run = 0;
    // A band that runs on from the rim's inner edge is the rim's curve, not a letter.
    const auto close = [&](int y) {
        if (run > 0 && y - run > first && y < last) bands.push_back(run);
        run = 0;
    };
    for (int y = first; y < last; ++y) {
        bool ink = false;
        for (int x = image.width / 3; x < image.width - image.width / 3 && !ink; ++x)
            ink = IsInk(image, x, y, fill);
        if (ink)
            ++run;
        else
            close(y);
    }
    close(last);
    return bands;
}

TEST(RoomThingWordsRead, EachThingIsWrittenInWords)
{
    for (const RoomThing& thing : kThings)
        EXPECT_EQ(WrittenWords(thing.path), thing.words) << thing.path;
}

TEST(RoomThingWordsRead, EachThingsLettersAreTallEnoughToRead)
{
    for (const RoomThing& thing : kThings) {
        const platform::ArgbImage image = testsupport::ContentPicture(thing.path);
        ASSERT_GT(image.width, 0) << thing.path;
        const std::vector<int> bands = OvalLetterBands(image);
        ASSERT_FALSE(bands.empty()) << thing.path << " carries no words";
        EXPECT_GE(*std::min_element(bands.begin(), bands.end()), 11) << thing.path << ": its letters are too small";
    }
}

} // namespace
