// The cut scenes' comic pages.
#include "CreditsRun.h"
#include "blind-play/PictureWords.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "platform/ImageCodec.h"
#include "support/ContentPicture.h"
#include "support/DemoContent.h"
#include "tools/content/PlaceholderRoles.h"
#include "tools/content/TextureManifest.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

// The placeholder pictures of the cut scenes' panels and of the ship behind the main menu carry no
// raw file name: a panel is captioned in words taken from its name (or nothing), the ship is a
// nameless shade that the menu's buttons read over.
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

// The pictures laid small on a comic page say what they show in words a player reads at the size the
// page draws them: "Ms Venstry", not the glued "Msvenstry", and "Necklace" in letters that stay tall
// and wide enough on screen instead of a squeezed smudge.
namespace {

struct PagePicture {
    const char* path;
    int drawnWidth, drawnHeight; // as the comic page draws it
    const char* caption;
    // A caption stacked a short line under another (where the picture shows only a narrow strip):
    // its widest line, which its width holds.
    const char* widestLine = nullptr;
};

constexpr PagePicture kPictures[] = {
    {"images/CutScenes/cut0606/c0606_s_4_necklace.png", 64, 160, "Necklace"},
    {"images/CutScenes/cut0606/c0606_s_4_msvenstry.png", 474, 446, "Ms Venstry"},
    {"images/CutScenes/cut0606/c0606_s_2_msvenstry.png", 172, 324, "Ms Venstry", "Ven-"},
    {"images/CutScenes/cut0606/c0606_s_2_gun.png", 120, 100, "Gun"},
    {"images/CutScenes/cut0606/c0606_s_5_shot.png", 86, 136, "Shot"},
    {"images/CutScenes/cut0605/c0605_s_3_hand1.png", 100, 236, "Hand"},
    {"images/CutScenes/cut0505/cut0505_s_1_alert.png", 72, 72, "Alert"},
};

// The box round the letters inside the card's border, in the picture's pixels.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

InkBox LettersOf(const platform::ArgbImage& image)
{
    const int fill = blindplay::FillBrightness(image);
    const int inset = std::max(3, std::min(image.width, image.height) / 32);
    InkBox box{image.width, image.height, -1, -1};
    for (int y = inset; y < image.height - inset; ++y)
        for (int x = inset; x < image.width - inset; ++x) {
            const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            if (p >> 24 != 255 || blindplay::Brightness(p) * 10 >= fill * 6) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;
}

std::string StemOf(const std::string& path)
{
    const size_t slash = path.rfind('/') + 1;
    return path.substr(slash, path.rfind('.') - slash);
}

TEST(ComicPictureWordsRead, EachPictureIsCaptionedInWords)
{
    for (const PagePicture& picture : kPictures)
        EXPECT_EQ(placeholder_roles::PanelCaption(StemOf(picture.path)), picture.caption) << picture.path;
}

TEST(ComicPictureWordsRead, EachCaptionsLettersReadAtTheSizeThePageDrawsIt)
{
    for (const PagePicture& picture : kPictures) {
        const platform::ArgbImage image = testsupport::ContentPicture(picture.path);
        ASSERT_GT(image.width, 0) << picture.path;
        const InkBox box = LettersOf(image);
        ASSERT_GT(box.Width(), 0) << picture.path << " carries no words";
        const float tall = box.Height() * static_cast<float>(picture.drawnHeight) / image.height;
        const float wide = box.Width() * static_cast<float>(picture.drawnWidth) / image.width;
        const auto letters =
            static_cast<float>(std::string(picture.widestLine ? picture.widestLine : picture.caption).size());
        EXPECT_GE(tall, 10.0f) << picture.path << ": its letters are too low on screen";
        EXPECT_GE(wide / letters, 4.5f) << picture.path << ": its letters are too narrow on screen";
    }
}

} // namespace

// The program closed while the last cut scene plays (the screwdriver already spent on the wireless
// set, the set closed) and started again: Play brings the ending back, and its end leads to the
// credits and a completed game, instead of a room where nothing is left to do.
namespace {

using Screens::CCreditsScreen;
using Screens::CCutSceneScreen;

constexpr const char* kTheEnd = "CutScene0607"; // the cut scene that ends the game

class EndingAfterCloseRunTest : public blindplay::CreditsRun, public testing::WithParamInterface<int> {
protected:
    // Chapter 6's wireless room with the set open to the screwdriver, which is in the row.
    Core::THolder<Screens::CGameScreen> WirelessRoomWithScrewdriver()
    {
        StartSeasonedPlayer();
        Profile().location = "WirelessRoom";
        Profile().chapter = 6;
        Profile().inventory["screwdriver"].count = 1;
        State::ObjectState& set = Profile().scenes["WirelessRoom_6"].objects["it_wireless"];
        set.present = set.enabled = 1;
        const auto room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        return room;
    }
    // The screwdriver taken from the row and used on the set; the cut scene's screen once on top.
    Core::THolder<CCutSceneScreen> UseScrewdriverOnTheSet(const Screens::CGameScreen& room)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
        if (!inventory) return {};
        const auto held = inventory->GetController()->FindItem("screwdriver");
        if (!held) return {};
        Pointer(512, 740, 30); // the panel rolls up under the pointer
        ClickAt(held->LocalToWorld({0, 0}));
        RunFrames(10);
        ClickObject(room, "it_wireless");
        return RunUntilTop<CCutSceneScreen>(200);
    }
};

TEST_P(EndingAfterCloseRunTest, PlayAfterTheRestartLeadsToTheCredits)
{
    const auto room = WirelessRoomWithScrewdriver();
    ASSERT_TRUE(room);
    ASSERT_TRUE(UseScrewdriverOnTheSet(*room)) << "the screwdriver on the set starts no cut scene";
    ASSERT_EQ(Screens::CurrentCutSceneName(), kTheEnd);
    Settle();
    for (int page = 0; page < GetParam(); ++page) { // the page button, as far as the player read
        ClickAt(kSkipX - 36, kSkipY);
        RunFrames(20);
    }
    ASSERT_FALSE(TopAs<CCreditsScreen>());

    RestartEngine(); // the window closed: the profiles are saved as on any close
    StartProgram();
    EXPECT_FALSE(Profile().gameCompleted);
    ClickAt(kPlayX, kPlayY);
    ASSERT_TRUE(RunUntil([] { return TopAs<CCutSceneScreen>() || TopAs<Screens::CGameScreen>(); }, 200));
    ASSERT_TRUE(TopAs<CCutSceneScreen>()) << "Play leads back to the room, where nothing is left to do";
    EXPECT_EQ(Screens::CurrentCutSceneName(), kTheEnd);
    EXPECT_TRUE(SkipToTheCredits()) << "the ending's credits never come";
    EXPECT_TRUE(Profile().gameCompleted);
}

INSTANTIATE_TEST_SUITE_P(Pages, EndingAfterCloseRunTest, testing::Values(0, 1, 2),
                         [](const auto& info) { return "AfterPage" + std::to_string(info.param + 1); });

} // namespace
