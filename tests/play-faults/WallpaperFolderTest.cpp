// "Set as wallpaper" without a pictures folder: the folder is made, else the one beside the program;
// when no folder can be made the player is told.
#include "support/BonusFixture.h"
#include "support/WallpaperFixture.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "platform/OsServices.h"
#include <fstream>

using namespace Screens;

namespace {

using Core::THolder;

// Drives the wallpaper copy at two levels: straight through the manager, checking the returned
// path, the out flag and the copied bytes, and through the bonus screen's set button, checking the
// notice and the desktop tool log. XDG_PICTURES_DIR steers the first choice of folder, and a plain
// file named Wallpaper in the working folder blocks the fallback. Both levels share the two
// helpers that build such obstacles.
void WritePlainFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A folder that no one can make, root included: its parent is a plain file.
std::filesystem::path Unmakeable(const std::filesystem::path& root)
{
    // Truncating lets two rows of one table ask for the same root: the file is simply written
    // again.
    WritePlainFile(root / "plain file", "");
    return root / "plain file" / "pictures";
}

using WallpaperFolderTest = WallpaperFixture;

TEST_F(WallpaperFolderTest, AMissingFolderIsMadeTheDesktopsPicturesFolderFirst)
{
    const auto pictures = m_dir.Path() / "home" / "My Pictures";
    struct Case {
        const char* what;
        std::string picturesDir; // XDG_PICTURES_DIR, empty: unset (HOME/Pictures)
        bool fallbackIsFile;     // "Wallpaper" beside the program cannot be made
        std::wstring copy;       // where the copy lands, empty: nowhere
        bool noDestination;
    };
    // The rows are built before the loop, so the blocking plain file already stands beside "home",
    // where the clearing of "home" does not reach it.
    const Case cases[] = {
        {"the named pictures folder, with its missing parents", (pictures / "deep").string(), false,
         Core::Utf8ToWide((pictures / "deep" / "3.jpg").string()), false},
        {"the home's Pictures", "", false, Core::Utf8ToWide((m_dir.Path() / "home" / "Pictures" / "3.jpg").string()),
         false},
        {"no pictures folder can be made: the one beside the program", Unmakeable(m_dir.Path()).string(), false,
         L"Wallpaper\\3.jpg", false},
        {"none at all", Unmakeable(m_dir.Path()).string(), true, L"", true},
        {"a relative pictures folder is not made in the working folder", "relative/pictures", false,
         L"Wallpaper\\3.jpg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_dir.Path() / "home");
        std::filesystem::create_directories(m_dir.Path() / "home");
        // Takes away a folder or a blocking file left by the row before; the last row could not
        // fall back to Wallpaper if the fourth row's file still stood there.
        std::filesystem::remove_all(Work() / "Wallpaper");
        if (c.picturesDir.empty())
            m_env.Unset("XDG_PICTURES_DIR");
        else
            m_env.Set("XDG_PICTURES_DIR", c.picturesDir);
        if (c.fallbackIsFile) WriteFile(Work() / "Wallpaper", "not a folder");
        // Starts as the opposite of the expected value, so the call has to write the flag in
        // either outcome: a row expecting false begins with true.
        bool noDestination = !c.noDestination;
        EXPECT_EQ(Manager().CopyWallpaper(L"3.jpg", L"images\\Wallpapers\\", &noDestination), c.copy);
        EXPECT_EQ(noDestination, c.noDestination);
        if (!c.copy.empty()) {
            EXPECT_EQ(ReadFile(platform::NativePath(Core::WideToUtf8(c.copy))), "picture three");
        }
        EXPECT_FALSE(std::filesystem::exists(Work() / "relative"));
    }
}

TEST_F(WallpaperFolderTest, AMissingPictureIsNotAMissingFolder)
{
    m_env.Set("XDG_PICTURES_DIR", Unmakeable(m_dir.Path()).string());
    WriteFile(Work() / "Wallpaper", "not a folder");
    // Both destinations are blocked as in the "none at all" row, but the flag must come back
    // false, since the picture itself is what is missing.
    bool noDestination = true;
    EXPECT_EQ(Manager().CopyWallpaper(L"9.jpg", L"images\\Wallpapers\\", &noDestination), L"");
    EXPECT_FALSE(noDestination);
}

class WallpaperNoticeTest : public BonusFixture {};

TEST_F(WallpaperNoticeTest, WithNoFolderToCopyIntoThePlayerIsToldAndOkBringsTheWallpapersBack)
{
    const auto work = m_dir.Path() / "work";
    std::filesystem::create_directories(work);
    WritePlainFile(work / "Wallpaper", "not a folder");
    const auto oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(work);
    m_desktop.Env().Set("XDG_PICTURES_DIR", Unmakeable(m_dir.Path()).string());
    const THolder<CBonusScreen> bonus = Open();
    Press(bonus->GetSetButton());
    const THolder<CMessageScreen> notice = bonus->GetNotice();
    // The working folder belongs to the whole process, so it is put back before the first ASSERT,
    // which would return from the test at once.
    std::filesystem::current_path(oldCwd);
    ASSERT_TRUE(notice);
    EXPECT_EQ(m_desktop.ToolLog(), "") << "no copy, nothing set";
    ASSERT_TRUE(RunUntil([&] { return Top() == THolder<Core::UI::CScreenBase>(notice) && notice->IsEnabled(); }, 40));
    const std::wstring told = notice->GetMessageLabel()->GetText();
    EXPECT_EQ(told, Core::GetText(L"WallpaperNoFolder", L"UI"));
    // Equality with the table entry says nothing about its wording, so the key words are checked
    // too.
    EXPECT_NE(told.find(L"pictures folder"), std::wstring::npos) << Core::WideToUtf8(told);

    Press(notice->GetOkButton());
    ASSERT_TRUE(RunUntil([&] { return Top() == THolder<Core::UI::CScreenBase>(bonus) && bonus->IsEnabled(); }, 40));
    EXPECT_FALSE(bonus->GetNotice());
}

TEST_F(WallpaperNoticeTest, AMadeFolderTakesTheCopyAndNoNoticeComes)
{
    // The test creates neither "fresh" nor "Pictures", so the copy needs both levels made.
    const auto pictures = m_dir.Path() / "fresh" / "Pictures";
    m_desktop.Env().Set("XDG_PICTURES_DIR", pictures.string());
    const THolder<CBonusScreen> bonus = Open();
    Press(bonus->GetSetButton());
    EXPECT_FALSE(bonus->GetNotice());
    EXPECT_TRUE(std::filesystem::exists(pictures / "MainMenu.jpg"));
    // The closing newline pins the end of the address, so a longer path would not match.
    EXPECT_NE(m_desktop.ToolLog().find("picture-uri\nfile://" + (pictures / "MainMenu.jpg").string() + "\n"),
              std::string::npos)
        << m_desktop.ToolLog();
}

} // namespace
