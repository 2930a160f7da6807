// The professor's placeholder portrait in the build's content is the picture drawn with the name
// his dialog lines show over him, and that name changes the picture: a player never reads another
// name on the figure than over its words.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "support/RunCommand.h"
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
        const std::string build = QUENLITH_BINARY_DIR, source = QUENLITH_SOURCE_DIR;
        const testsupport::ToolRun run = testsupport::RunCommand(
            build + "/tools/make_placeholder_art --manifest " + folder + "/manifest.csv --font " + build +
            "/placeholder_font/Placeholder.bin --out " + folder + "/out --roles " + source +
            "/tools/content/demo/PlaceholderRoles.csv --marks " + folder + "/marks.csv");
        EXPECT_EQ(run.status, 0) << run.out;
        return Bytes(folder + "/out/" + kPortrait);
    }
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    EXPECT_EQ(Bytes(std::string(QUENLITH_BINARY_DIR) + "/content/" + kPortrait), named)
        << "the content's portrait does not read " << shown;
}

} // namespace
