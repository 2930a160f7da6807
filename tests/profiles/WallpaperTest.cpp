/*
 * Checks that a wallpaper picture is copied into the user's pictures folder and then given to the
 * desktop through the gsettings program. SetUp points XDG_PICTURES_DIR at a folder of the test's
 * own. InstallFakeTool puts a script named gsettings on PATH, and ToolLog returns the arguments it
 * was called with. The picture must be in the pictures folder before SetWallpaper is called, since
 * that call takes just its file name.
 */
#include "support/WallpaperFixture.h"
#include <sys/stat.h>

namespace {

class WallpaperTest : public WallpaperFixture {
protected:
    void SetUp() override
    {
        WallpaperFixture::SetUp();
        // The space in the folder name makes the picture's URI need escaping, which the tool test
        // relies on.
        m_pictures = m_dir.Path() / "my pictures";
        std::filesystem::create_directories(m_pictures);
        m_env.Set("XDG_PICTURES_DIR", m_pictures.string());
    }

    // A stand-in for the desktop's settings tool: logs its arguments, one per line.
    void InstallFakeTool(int exitCode)
    {
        const auto bin = m_dir.Path() / "bin";
        std::filesystem::create_directories(bin);
        const auto tool = bin / "gsettings";
        // It keeps the picture it was given and prints it back on "get", as a desktop does.
        WriteFile(tool, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$FAKE_TOOL_LOG\"\n"
                        "echo -- >> \"$FAKE_TOOL_LOG\"\n"
                        "[ \"$1 $3\" = 'set picture-uri' ] && printf '%s' \"$4\" > \"$FAKE_TOOL_LOG.kept\"\n"
                        "[ \"$1\" = get ] && IFS= read -r kept < \"$FAKE_TOOL_LOG.kept\"; [ \"$1\" = get ] && printf "
                        "\"'%s'\\n\" \"$kept\"\n"
                        "exit " +
                            std::to_string(exitCode) + "\n");
        ::chmod(tool.c_str(), 0755);
        // PATH holds this one folder, so a real gsettings cannot be found. The script therefore
        // has to manage with what the shell has built in, such as read in place of cat.
        m_env.Set("PATH", bin.string());
        m_env.Set("FAKE_TOOL_LOG", (m_dir.Path() / "tool.log").string());
    }
    // The script appends, so the log covers all calls so far, each closed by a line "--".
    std::string ToolLog() const { return ReadFile(m_dir.Path() / "tool.log"); }

    std::filesystem::path m_pictures;
};

TEST_F(WallpaperTest, CopiesIntoThePicturesFolderReplacingAnOldFile)
{
    WriteFile(m_pictures / "3.jpg", "old");
    const std::wstring path = Manager().CopyWallpaper(L"3.jpg", L"images\\Wallpapers\\");
    EXPECT_EQ(path, Core::Utf8ToWide((m_pictures / "3.jpg").string()));
    EXPECT_EQ(ReadFile(m_pictures / "3.jpg"), "picture three");
}

TEST_F(WallpaperTest, WithoutPicturesFolderTheWallpaperFolderOfTheWorkingFolderServes)
{
    // A pictures folder that cannot be made: its parent is a plain file.
    WriteFile(m_dir.Path() / "plain", "");
    m_env.Set("XDG_PICTURES_DIR", (m_dir.Path() / "plain" / "missing").string());
    // HOME is moved too, so that the pictures folder of the account running the tests cannot serve
    // instead.
    m_env.Set("HOME", (m_dir.Path() / "nohome").string());
    // The folder beside the program is made when it is missing, and serves as it is after.
    EXPECT_EQ(Manager().CopyWallpaper(L"3.jpg", L"images\\Wallpapers\\"), L"Wallpaper\\3.jpg");
    EXPECT_EQ(ReadFile("Wallpaper/3.jpg"), "picture three");
    WriteFile("Wallpaper/3.jpg", "old");
    EXPECT_EQ(Manager().CopyWallpaper(L"3.jpg", L"images\\Wallpapers\\"), L"Wallpaper\\3.jpg");
    EXPECT_EQ(ReadFile("Wallpaper/3.jpg"), "picture three");
}

TEST_F(WallpaperTest, RefusesNamesWithAFolderPartAndMissingPictures)
{
    // A backslash counts as a folder separator as well, although the file system here would allow
    // it in a name. ".." and the empty name have no separator but name no file either.
    for (const wchar_t* name : {L"../3.jpg", L"..", L"", L"a/3.jpg", L"a\\3.jpg"})
        EXPECT_EQ(Manager().CopyWallpaper(name, L"images\\Wallpapers\\"), L"") << Core::WideToUtf8(name);
    EXPECT_EQ(Manager().CopyWallpaper(L"9.jpg", L"images\\Wallpapers\\"), L"");
}

TEST_F(WallpaperTest, SetWallpaperRunsTheSettingsToolWithAFileUriOfThePicture)
{
    InstallFakeTool(0);
    Manager().CopyWallpaper(L"3.jpg", L"images\\Wallpapers\\");
    EXPECT_TRUE(Manager().SetWallpaper(L"3.jpg", L""));

    const std::string uri = "file://" + Core::ReplaceAll((m_pictures / "3.jpg").string(), " ", "%20");
    const std::string schema = "org.gnome.desktop.background";
    // Comparing the whole log fixes the number and order of the calls: three "set" calls, then one
    // "get" that reads picture-uri back.
    EXPECT_EQ(ToolLog(), "set\n" + schema + "\npicture-uri\n" + uri + "\n--\n" + "set\n" + schema +
                             "\npicture-uri-dark\n" + uri + "\n--\n" + "set\n" + schema +
                             "\npicture-options\nstretched\n--\n" + "get\n" + schema + "\npicture-uri\n--\n");
}

TEST_F(WallpaperTest, SetWallpaperFailsWithoutTheToolOrWhenItFails)
{
    Manager().CopyWallpaper(L"3.jpg", L"images\\Wallpapers\\");
    m_env.Set("PATH", (m_dir.Path() / "empty-bin").string());
    EXPECT_FALSE(Manager().SetWallpaper(L"3.jpg", L""));

    // The script still stores and prints back the picture, so its exit code is all that tells this
    // case from a success.
    InstallFakeTool(1);
    EXPECT_FALSE(Manager().SetWallpaper(L"3.jpg", L""));
    // A relative folder of the search path is not searched.
    InstallFakeTool(0);
    std::filesystem::current_path(m_dir.Path());
    // Seen from the folder just entered, "bin" does hold a working script, so a lookup that
    // accepted relative entries would succeed here.
    m_env.Set("PATH", "bin");
    EXPECT_FALSE(Manager().SetWallpaper(L"3.jpg", L""));
    std::filesystem::current_path(m_dir.Path() / "work");
    // Puts the absolute folder back on PATH, which leaves the missing picture as the reason for
    // the failure.
    InstallFakeTool(0);
    EXPECT_FALSE(Manager().SetWallpaper(L"4.jpg", L"")); // no such picture
}

TEST_F(WallpaperTest, AnArgumentIsNeverReadByAShell)
{
    InstallFakeTool(0);
    const std::wstring name = L"x;$(touch pwned)`id`.jpg";
    WriteFile(m_pictures / Core::WideToUtf8(name), "p");
    EXPECT_TRUE(Manager().SetWallpaper(name, L""));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    // The name reaches the tool percent-encoded: ";" as %3B, "$" as %24, the brackets as %28 and
    // %29, the space as %20 and each backquote as %60.
    EXPECT_NE(ToolLog().find("%3B%24%28touch%20pwned%29%60id%60.jpg"), std::string::npos);
}

} // namespace
