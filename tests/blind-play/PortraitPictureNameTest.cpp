// A speaker's placeholder portrait in the build's content is the picture drawn with the name its
// dialog lines show over it, and that name changes the picture: a player never reads another name
// on the figure than over its words. Richard's portrait, whose file's name holds spaces, once kept
// its whole file name, too long to read at the dialog's size.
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

struct Portrait {
    const char* path;
    int width;
    const wchar_t* speaker;
    const char* fileName; // the words the picture carries without a name mark
};

constexpr Portrait kPortraits[] = {
    {"images/Dialogs/Characters/Professor_Jacob_Brenlow.png", 302, L"PROFESSORKELLGARD", "Professor Jacob Brenlow"},
    {"images/Dialogs/Characters/Richard Bartholomew Ashcombe III.png", 382, L"RICHARDBARTHOLOMEW",
     "Richard Bartholomew Ashcombe III"},
};

class PortraitPictureNameTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<Portrait> {
protected:
    // The placeholder maker's portrait, with the name written on it that the marks file gives.
    std::string PortraitNamed(const std::string& name)
    {
        const Portrait& portrait = GetParam();
        const std::string folder = m_dir.Str() + "/art-" + std::to_string(++m_made);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/manifest.csv") << portrait.path << "," << portrait.width << ",578,sized,stated,1\n";
        std::ofstream(folder + "/marks.csv") << "name," << portrait.path << "," << name << "\n";
        const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
        EXPECT_EQ(run.status, 0) << run.out;
        return blindplay::FileBytes(folder + "/out/" + portrait.path);
    }
    int m_made = 0;
};

TEST_P(PortraitPictureNameTest, TheFigureReadsTheNameOverItsLines)
{
    StartProgram();
    const Portrait& portrait = GetParam();
    const std::string shown = Core::WideToUtf8(Core::GetText(portrait.speaker, L"Characters"));
    ASSERT_FALSE(shown.empty());
    const std::string named = PortraitNamed(shown);
    ASSERT_FALSE(named.empty());
    EXPECT_NE(named, PortraitNamed(portrait.fileName)) << "the figure's words do not follow its name";
    EXPECT_EQ(blindplay::FileBytes(std::string(QUENLITH_BINARY_DIR) + "/content/" + portrait.path), named)
        << "the content's portrait does not read " << shown;
}

INSTANTIATE_TEST_SUITE_P(Speakers, PortraitPictureNameTest, testing::ValuesIn(kPortraits),
                         [](const auto& info) { return Core::WideToUtf8(info.param.speaker); });

} // namespace
