// The placeholder pictures of the cut scenes' panels and of the ship behind the main menu carry no
// raw file name: a panel is captioned in words taken from its name (or nothing), the ship is a
// nameless shade that the menu's buttons read over.
#include "platform/ImageCodec.h"
#include "support/DemoContent.h"
#include "tools/content/PlaceholderRoles.h"
#include "tools/content/TextureManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using placeholder_roles::Role;

std::vector<placeholder_roles::Rule> PanelRules()
{
    std::vector<placeholder_roles::Rule> rules;
    EXPECT_TRUE(placeholder_roles::Read(QUENLITH_SOURCE_DIR "/tools/content/demo/PlaceholderRoles.csv", rules));
    return rules;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(ComicPanelLooks, NoPanelOfACutSceneIsAPlainCardWithItsFileName)
{
    std::vector<texture_manifest::Row> rows;
    ASSERT_TRUE(texture_manifest::Read(QUENLITH_SOURCE_DIR "/anims/registry/TextureManifest.csv", rows));
    const auto rules = PanelRules();
    int panels = 0;
    for (const auto& row : rows) {
        if (Lower(row.path).find("images/cutscenes/cut") == std::string::npos) continue;
        ++panels;
        EXPECT_NE(placeholder_roles::RoleOf(rules, row.path), Role::Plain) << row.path;
    }
    EXPECT_GT(panels, 20);
}

TEST(ComicPanelLooks, ThePanelsCaptionIsWordsWithoutNumbersOrLayerNames)
{
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"c0001_s_3_img", ""},
        {"c0001_s_2_korvane_1", "Korvane"},
        {"c0001_s_4_people", "People"},
        {"c0302_s_1_officer", "Officer"},
        {"c0001_Background1", ""},
        {"c0001_s_10_back", ""},
        {"c0606_s_4_old_man", "Old man"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeholder_roles::PanelCaption(c.name), c.caption) << c.name;
}

// The comics add their red captions onto their bubbles: only a near-black bubble keeps the words
// plain to read.
TEST(ComicPanelLooks, TheBubblesUnderTheRedCaptionsAreNearBlack)
{
    for (const char* path :
         {"images/CutScenes/cut0001/c0001_s_4_bubble.png", "images/CutScenes/cut0302/c0302_s_1_bubble.png",
          "images/CutScenes/cut0001/c0001_s_5_bubble2.png"}) {
        std::ifstream in(testsupport::kDemoContent + "/" + path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        platform::ArgbImage image;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image)) << path;
        const std::uint32_t middle =
            image.pixels[static_cast<size_t>(image.height / 2) * image.width + image.width / 3];
        const unsigned brightest = std::max({(middle >> 16) & 0xFF, (middle >> 8) & 0xFF, middle & 0xFF});
        EXPECT_LT(brightest, 0x20u) << path;
        EXPECT_EQ(middle >> 24, 0xFFu) << path;
    }
}

TEST(ComicPanelLooks, TheShipBehindTheMainMenuCarriesNoName)
{
    EXPECT_EQ(placeholder_roles::RoleOf(PanelRules(), "images/ui/mainmenu/korvane.png"), Role::Ground);
}

} // namespace
