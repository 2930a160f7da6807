// The line under the bonus screen's Set names the copy it made, folder and file: the file is named
// after the picture's id ("MainMenu.jpg" for "The liner at sea"), so the folder alone left the
// player to guess which file it was. The folder beside the program is spelled with "/" too.
#include "support/BonusFixture.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"

#include <gtest/gtest.h>
#include <filesystem>

namespace {

using Core::THolder;
using Screens::CBonusScreen;

class BonusSetLineTest : public BonusFixture {
protected:
    void TearDown() override
    {
        std::filesystem::current_path(m_startFolder);
        BonusFixture::TearDown();
    }
    std::filesystem::path m_startFolder = std::filesystem::current_path();
};

TEST_F(BonusSetLineTest, TheLineNamesTheCopysFolderAndFile)
{
    struct Case {
        const char* where;
        bool picturesFolder; // else the pictures folder cannot be made: the copy goes beside the program
    };
    for (const Case& c : {Case{"the pictures folder", true}, Case{"the folder beside the program", false}}) {
        SCOPED_TRACE(c.where);
        const auto beside = m_dir.Path() / (std::string("program-") + (c.picturesFolder ? "a" : "b"));
        std::filesystem::create_directories(beside);
        std::filesystem::current_path(beside);
        if (!c.picturesFolder) {
            std::filesystem::remove_all(m_desktop.Pictures());
            std::ofstream(m_desktop.Pictures()) << "a file where the folder would be";
        }
        const THolder<CBonusScreen> bonus = Open();
        ASSERT_TRUE(FadeDone(bonus));
        Press(bonus->GetSetButton());
        ASSERT_TRUE(bonus->GetOutcomeLine());
        const std::wstring line = bonus->GetOutcomeLine()->GetText();
        const std::wstring copy = c.picturesFolder ? Core::Utf8ToWide(m_desktop.Pictures().string()) + L"/MainMenu.jpg"
                                                   : L"Wallpaper/MainMenu.jpg";
        EXPECT_NE(line.find(Core::GetText(L"Wallpaper_MainMenu", L"UI")), std::wstring::npos) << Core::WideToUtf8(line);
        EXPECT_NE(line.find(L" " + copy), std::wstring::npos) << Core::WideToUtf8(line);
        EXPECT_EQ(line.find(L'\\'), std::wstring::npos) << Core::WideToUtf8(line);
        bonus->Close(false);
        RunFrames(2);
    }
}

} // namespace
