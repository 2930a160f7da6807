// The room objects that open close-ups are written with what the close-up shows: the build's
// content pictures are those the placeholder maker draws with these words (the whale's close-up
// opened by a "medallion" read as something else), and none reads its raw object name.
#include "support/RunCommand.h"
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
        const std::string build = QUENLITH_BINARY_DIR, source = QUENLITH_SOURCE_DIR;
        const testsupport::ToolRun run = testsupport::RunCommand(
            build + "/tools/make_placeholder_art --manifest " + folder + "/manifest.csv --font " + build +
            "/placeholder_font/Placeholder.bin --out " + folder + "/out --roles " + source +
            "/tools/content/demo/PlaceholderRoles.csv --marks " + folder + "/marks.csv");
        ASSERT_EQ(run.status, 0) << run.out;
    }
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(CloseUpLabelsRunTest, EachObjectReadsAsTheCloseUpItOpens)
{
    const std::string worded = m_dir.Str() + "/worded", raw = m_dir.Str() + "/raw";
    ASSERT_NO_FATAL_FAILURE(Draw(worded, true));
    ASSERT_NO_FATAL_FAILURE(Draw(raw, false));
    for (const Labelled& row : kLabels) {
        const std::string path = std::string("/Scenes/") + row.picture + ".png";
        const std::string content = Bytes(std::string(QUENLITH_BINARY_DIR) + "/content" + path);
        ASSERT_FALSE(content.empty()) << path;
        EXPECT_NE(content, Bytes(raw + "/out" + path)) << row.picture << " reads its raw name";
        EXPECT_EQ(content, Bytes(worded + "/out" + path)) << row.picture << " does not read \"" << row.words << "\"";
    }
}

} // namespace
