// Files the game writes into user folders (the wallpaper copy, the save file and its backup) never
// follow a link planted under their name: the link is replaced by the new file, and a dangling
// link creates nothing at its target.
#include "support/WallpaperFixture.h"
#include "platform/SafeFile.h"
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class WriteNoFollow : public WallpaperFixture {
protected:
    void SetUp() override
    {
        WallpaperFixture::SetUp();
        m_pictures = m_dir.Path() / "pictures";
        fs::create_directories(m_pictures);
        m_env.Set("XDG_PICTURES_DIR", m_pictures.string());
        Manager().SetSavingEnabled(true);
        Manager().SetSaveFailureNotice([](const std::string&) {});
    }
    void TearDown() override
    {
        Manager().SetSaveFailureNotice(nullptr);
        WallpaperFixture::TearDown();
    }

    // A link at where, to a target outside the folder (made or not).
    fs::path Plant(const fs::path& where, bool targetExists)
    {
        const fs::path target = m_dir.Path() / ("outside-" + where.filename().string());
        if (targetExists) WriteFile(target, "someone else's file");
        fs::create_directories(where.parent_path());
        fs::create_symlink(target, where);
        return target;
    }

    fs::path m_pictures;
};

TEST_F(WriteNoFollow, TheWallpaperCopyReplacesALinkAndNeverWritesThroughIt)
{
    for (const bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists ? "link to a file" : "dangling link");
        fs::remove_all(m_pictures);
        const fs::path target = Plant(m_pictures / "3.jpg", targetExists);
        EXPECT_FALSE(Manager().CopyWallpaper(L"3.jpg", L"images\\Wallpapers\\").empty());
        EXPECT_FALSE(fs::is_symlink(m_pictures / "3.jpg"));
        EXPECT_EQ(ReadFile(m_pictures / "3.jpg"), "picture three");
        EXPECT_EQ(fs::exists(target), targetExists);
        if (targetExists) {
            EXPECT_EQ(ReadFile(target), "someone else's file");
        }
        fs::remove(target);
    }
}

TEST_F(WriteNoFollow, TheSaveFileAndItsBackupReplaceLinksAndNeverWriteThroughThem)
{
    Manager().Load();
    Data().profiles[L"Ann"].chapter = 1;
    Manager().Save(); // the first whole save: the next one keeps it as the backup
    fs::remove(SettingFile());
    const fs::path settingTarget = Plant(SettingFile(), false);
    const fs::path backupTarget = Plant(SaveFolder() / "Setting.bak", false);
    Data().profiles[L"Ann"].chapter = 2;
    Manager().Save();
    EXPECT_FALSE(fs::exists(settingTarget));
    EXPECT_FALSE(fs::exists(backupTarget));
    EXPECT_FALSE(fs::is_symlink(SettingFile()));
    EXPECT_FALSE(fs::is_symlink(SaveFolder() / "Setting.bak"));
}

TEST_F(WriteNoFollow, ANewFileIsCreatedBesideTheNameNeverOnALinkOfItsTemporaryName)
{
    const fs::path path = m_dir.Path() / "out" / "file";
    fs::create_directories(path.parent_path());
    const fs::path target = Plant(path, false);
    EXPECT_EQ(platform::ReplaceFileContents(path.string(), "bytes", {}, 0644), "");
    EXPECT_EQ(ReadFile(path), "bytes");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

} // namespace
