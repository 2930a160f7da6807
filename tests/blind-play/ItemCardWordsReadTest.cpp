// The items' cards in the inventory row are written with the words the inventory names them by
// ("mail slot key", not "mailslotkey"), their letters as tall as a player reads them (they were
// squeezed to about 7 pixels high to fit the glued name on one line), as are the mail rack's
// letters' labels, and the slider knobs of the
// options carry no name at all, which could only be drawn too small to read on them.
#include "blind-play/PictureWords.h"
#include "blind-play/PlaceholderArtRun.h"
#include "support/ContentPicture.h"
#include "support/TempDir.h"
#include "tools/content/PlaceholderRoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct ItemCard {
    const char* name; // under images/Items, without ".png"
    const char* words;
};

constexpr ItemCard kCards[] = {
    {"mailslotkey", "mail slot key"},
    {"panelkey", "panel key"},
    {"steambathkey", "steam baths key"},
    {"screwdriver", "screw driver"},
    {"photo", "photograph"},
    {"s_lamppiece12", "lamp pieces 1 2"},
    {"footlockerkey", "footlocker key"},
    {"radiatorvalve", "radiator valve"},
};

using blindplay::Brightness;
using blindplay::FillBrightness;
using blindplay::WrittenWords;

// The heights of the bands of rows that hold letters: opaque pixels far darker than the card's own
// colour, inside its outline.
std::vector<int> LetterBands(const platform::ArgbImage& image)
{
    const int fill = FillBrightness(image);
    std::vector<int> bands;
    int run = 0;
    for (int y = 2; y < image.height - 2; ++y) {
        bool ink = false;
        for (int x = 2; x < image.width - 2 && !ink; ++x) {
            const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            ink = p >> 24 == 255 && Brightness(p) * 10 < fill * 6;
        }
        if (ink)
            ++run;
        else if (run > 0)
            bands.push_back(run), run = 0;
    }
    if (run > 0) bands.push_back(run);
    return bands;
}

TEST(ItemCardWordsRead, EachCardIsWrittenWithTheItemsWords)
{
    for (const ItemCard& card : kCards) {
        const std::string path = std::string("images/Items/") + card.name + ".png";
        EXPECT_EQ(WrittenWords(path), card.words) << path;
    }
}

TEST(ItemCardWordsRead, EachCardsLettersAreTallEnoughToRead)
{
    std::vector<std::string> paths;
    for (const ItemCard& card : kCards)
        paths.push_back(std::string("images/Items/") + card.name + ".png");
    // The mail rack's letters are as small, and written inside their ovals.
    for (const char* letter : {"MSItem0_0", "MSItem0_2", "MSItem1_2", "MSItem4_0", "MSItem4_2"})
        paths.push_back(std::string("images/Minigames/MailSorting/") + letter + ".png");
    for (const std::string& path : paths) {
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        const std::vector<int> bands = LetterBands(image);
        ASSERT_FALSE(bands.empty()) << path << " carries no words";
        EXPECT_GE(*std::min_element(bands.begin(), bands.end()), 11) << path << ": its letters are too small";
    }
}

TEST(ItemCardWordsRead, TheOptionsSliderKnobCarriesNoName)
{
    testsupport::TempDir dir;
    const std::string folder = dir.Str() + "/knob";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/manifest.csv") << "images/ui/controls/polzunok.png,28,30,sized,drawn,1\n";
    const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string named = blindplay::FileBytes(folder + "/out/images/ui/controls/polzunok.png");
    ASSERT_FALSE(named.empty());
    // The same picture made without a font, which writes no name: a knob with a name differs.
    const std::string build = QUENLITH_BINARY_DIR, source = QUENLITH_SOURCE_DIR;
    const testsupport::ToolRun bare =
        testsupport::RunCommand(build + "/tools/make_placeholder_art --manifest " + folder + "/manifest.csv --out " +
                                folder + "/bare --roles " + source + "/tools/content/demo/PlaceholderRoles.csv");
    ASSERT_EQ(bare.status, 0) << bare.out;
    EXPECT_TRUE(named == blindplay::FileBytes(folder + "/bare/images/ui/controls/polzunok.png"))
        << "the slider knob carries a name too small to read";
}

} // namespace
