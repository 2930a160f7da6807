// The professor's placeholder portrait in the build's content is the picture drawn with the name
// his dialog lines show over him, and that name changes the picture: a player never reads another
// name on the figure than over its words.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "blind-play/PlaceholderArtRun.h"
#include "support/ScreenRunTest.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

constexpr const char* kPortrait = "images/Dialogs/Characters/Professor_Jacob_Brenlow.png";

class PortraitPictureNameTest : public gamescreentest::ScreenRunTest {
protected:
    // The placeholder maker's portrait, with the name written on it that the marks file gives.
    std::string PortraitNamed(const std::string& name)
    {
        const std::string folder = m_dir.Str() + "/art-" + std::to_string(++m_made);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/manifest.csv") << kPortrait << ",302,578,sized,stated,1\n";
        std::ofstream(folder + "/marks.csv") << "name," << kPortrait << "," << name << "\n";
        const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
        EXPECT_EQ(run.status, 0) << run.out;
        return blindplay::FileBytes(folder + "/out/" + kPortrait);
    }
    int m_made = 0;
};

TEST_F(PortraitPictureNameTest, TheProfessorsFigureReadsTheNameOverHisLines)
{
    StartProgram();
    const std::string shown = Core::WideToUtf8(Core::GetText(L"PROFESSORKELLGARD", L"Characters"));
    ASSERT_FALSE(shown.empty());
    const std::string named = PortraitNamed(shown);
    ASSERT_FALSE(named.empty());
    EXPECT_NE(named, PortraitNamed("Professor Jacob Brenlow")) << "the figure's words do not follow its name";
    EXPECT_EQ(blindplay::FileBytes(std::string(QUENLITH_BINARY_DIR) + "/content/" + kPortrait), named)
        << "the content's portrait does not read " << shown;
}

} // namespace
