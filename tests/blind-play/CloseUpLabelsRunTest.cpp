// The room objects that open close-ups are written with what the close-up shows: the build's
// content pictures are those the placeholder maker draws with these words (the whale's close-up
// opened by a "medallion" read as something else), and none reads its raw object name. Inside a
// close-up the parts read in words ("valve in fountain", not "valveinfountain"), and a back under
// them writes its words on a plate along its top, not in its middle where they ran into the parts'
// ("woo(woodenpanel)back", "w(whale)k").
#include "blind-play/PlaceholderArtRun.h"
#include "support/ScreenRunTest.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

struct Labelled {
    const char* picture; // under the content folder, without ".png"
    int width, height, hit;
    const char* words; // empty: no words in the middle
};

// The sizes and hit modes are those of the campaign's inset objects and of the close-ups' pictures.
constexpr Labelled kLabels[] = {
    {"Scenes/ControlRoom_1/it_buswheel", 130, 90, 2, "wheel lock"},
    {"Scenes/ThirdClassGeneralRoom_2/it_suitcase", 130, 90, 2, "trunk"},
    // The drawers stand one over another: the README names them top, middle and bottom.
    {"Scenes/WheelhouseBridge_3/it_drawer2", 130, 90, 2, "top drawer"},
    {"Scenes/WheelhouseBridge_3/it_drawer3", 130, 90, 2, "middle drawer"},
    {"Scenes/WheelhouseBridge_3/it_drawer4", 130, 90, 2, "bottom drawer"},
    {"Scenes/WheelhouseBridge_3/it_captainphoto", 130, 90, 2, "captain's photo"},
    {"Scenes/WheelhouseBridge_3/it_rushhour", 140, 90, 2, "ships' board"},
    {"Scenes/FirstClassParlorSuite_5/it_medallion", 130, 90, 2, "carved whale"},
    {"Scenes/FirstClassParlorSuite_5/it_gmlletter", 130, 90, 2, "letter"},
    {"Scenes/MailRoom_4/it_verandahletter", 130, 90, 2, "letter"},
    {"Scenes/SmokeRoom_6/it_noteontable", 130, 90, 2, "note"},
    {"Scenes/WirelessRoom_6/it_handprint", 130, 90, 2, "smudge"},
    {"images/Insets/References/SB_WoodenPanel/woodenpanelback", 688, 522, 1, ""},
    {"images/Insets/References/SB_WoodenPanel/woodenpanel", 160, 120, 2, "wooden panel"},
    {"images/Insets/References/SB_WoodenPanel/panelopened", 160, 120, 0, "opened panel"},
    {"images/Insets/References/CargoHold_Barrel/Barrel_back", 688, 522, 1, ""},
    {"images/Insets/References/Verandah_BusWheel/BusWheelBack", 688, 522, 1, ""},
    {"images/Insets/References/CargoHold_Barrel/Barrel_coin", 160, 120, 2, "coin"},
    {"images/Insets/References/CargoHold_Trunk/Trunk_back1", 688, 522, 1, ""},
    {"images/Insets/References/CargoHold_Trunk/Trunk_back2", 688, 522, 1, ""},
    {"images/Insets/References/CargoHold_Trunk/Trunk_lock", 160, 120, 2, "lock"},
    {"images/Insets/References/REC_Grate/inset_background", 688, 522, 1, ""},
    {"images/Insets/References/REC_Grate/grates", 392, 436, 2, ""},
    {"images/Insets/References/REC_Grate/grates2", 392, 436, 0, "grate"},
    // The grate's lamp reads as part of the scene, not a thing to take.
    {"images/Insets/References/REC_Grate/lamp_details", 392, 436, 1, "lamp fixed to the deck"},
    {"images/Insets/References/WHB_Drawer2/binocularcase", 160, 120, 2, "binocular case"},
    {"images/Insets/References/MR_Candle/table_wask", 540, 450, 1, "candle wax"},
    {"images/Insets/References/FCPS_Whale/whaleBack", 688, 522, 1, ""},
    {"images/Insets/References/FCPS_Whale/noteandmedallion", 160, 120, 2, "note and medallion"},
    {"images/Insets/References/SB_Fountain/fountainback", 688, 522, 1, ""},
    {"images/Insets/References/SB_Fountain/valveinfountain", 563, 366, 2, "valve in fountain"},
    {"images/Insets/References/PR_Attache/attache_back", 688, 522, 1, ""},
    {"images/Insets/References/PR_Attache/front", 160, 120, 2, "case front"},
    {"images/Insets/References/SR_Wardrobe/w_background", 688, 522, 1, ""},
    {"images/Insets/References/SR_Wardrobe/w_paper8", 160, 120, 1, "papers: eight left"},
    {"images/Insets/References/SR_Wardrobe/w_paper1", 160, 120, 1, "papers: one left"},
    // The frames round the close-ups: no caption, which their top lines cut ("frame" over a photo).
    {"images/Insets/References/frame", 560, 472, 1, ""},
    {"images/Insets/References/frameBig", 708, 534, 1, ""},
};

// The plates the demo's marks lay on a picture ("plate,<path>,..."), as they stand.
std::string PlatesOf(const std::string& path)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/ArtMarks.csv");
    std::string plates;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("plate," + path + ",", 0) == 0) plates += line + "\n";
    return plates;
}

class CloseUpLabelsRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The maker's pictures of every row, written with `words` (or, empty, their own names).
    void Draw(const std::string& folder, bool worded)
    {
        std::filesystem::create_directories(folder);
        std::ofstream manifest(folder + "/manifest.csv"), marks(folder + "/marks.csv");
        for (const Labelled& row : kLabels) {
            const std::string path = std::string(row.picture) + ".png";
            manifest << path << "," << row.width << "," << row.height << ",sized,chosen," << row.hit << "\n";
            if (worded) marks << "name," << path << "," << row.words << "\n" << PlatesOf(path);
        }
        manifest.close();
        marks.close();
        const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
        ASSERT_EQ(run.status, 0) << run.out;
    }
};

TEST_F(CloseUpLabelsRunTest, EachObjectReadsAsTheCloseUpItOpens)
{
    const std::string worded = m_dir.Str() + "/worded", raw = m_dir.Str() + "/raw";
    ASSERT_NO_FATAL_FAILURE(Draw(worded, true));
    ASSERT_NO_FATAL_FAILURE(Draw(raw, false));
    for (const Labelled& row : kLabels) {
        const std::string path = std::string("/") + row.picture + ".png";
        const std::string content = blindplay::FileBytes(std::string(QUENLITH_BINARY_DIR) + "/content" + path);
        ASSERT_FALSE(content.empty()) << path;
        // Compared as flags: a picture's bytes in a failure message would bury the picture's name.
        EXPECT_TRUE(content != blindplay::FileBytes(raw + "/out" + path)) << row.picture << " reads its raw name";
        EXPECT_TRUE(content == blindplay::FileBytes(worded + "/out" + path))
            << row.picture << " does not read \"" << row.words << "\"";
    }
}

} // namespace
