// The room objects that open close-ups are written with what the close-up shows: the build's
// content pictures are those the placeholder maker draws with these words (the whale's close-up
// opened by a "medallion" read as something else), and none reads its raw object name.
#include "blind-play/PlaceholderArtRun.h"
#include "support/ScreenRunTest.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

struct Labelled {
    const char* picture; // under Scenes/
    int width, height;
    const char* words;
};

// The objects' sizes are those of the campaign's inset objects.
constexpr Labelled kLabels[] = {
    {"ControlRoom_1/it_buswheel", 130, 90, "wheel lock"},
    {"ThirdClassGeneralRoom_2/it_suitcase", 130, 90, "trunk"},
    {"WheelhouseBridge_3/it_drawer2", 130, 90, "second drawer"},
    {"WheelhouseBridge_3/it_captainphoto", 130, 90, "captain's photo"},
    {"FirstClassParlorSuite_5/it_medallion", 130, 90, "carved whale"},
    {"FirstClassParlorSuite_5/it_gmlletter", 130, 90, "letter"},
    {"MailRoom_4/it_verandahletter", 130, 90, "letter"},
    {"SmokeRoom_6/it_noteontable", 130, 90, "note"},
    {"WirelessRoom_6/it_handprint", 130, 90, "smudge"},
};

class CloseUpLabelsRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The maker's pictures of every row, written with `words` (or, empty, their own names).
    void Draw(const std::string& folder, bool worded)
    {
        std::filesystem::create_directories(folder);
        std::ofstream manifest(folder + "/manifest.csv"), marks(folder + "/marks.csv");
        for (const Labelled& row : kLabels) {
            const std::string path = std::string("Scenes/") + row.picture + ".png";
            manifest << path << "," << row.width << "," << row.height << ",sized,chosen,2\n";
            if (worded) marks << "name," << path << "," << row.words << "\n";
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
        const std::string path = std::string("/Scenes/") + row.picture + ".png";
        const std::string content = blindplay::FileBytes(std::string(QUENLITH_BINARY_DIR) + "/content" + path);
        ASSERT_FALSE(content.empty()) << path;
        EXPECT_NE(content, blindplay::FileBytes(raw + "/out" + path)) << row.picture << " reads its raw name";
        EXPECT_EQ(content, blindplay::FileBytes(worded + "/out" + path))
            << row.picture << " does not read \"" << row.words << "\"";
    }
}

} // namespace
