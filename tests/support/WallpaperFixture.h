#pragma once
// A content root holding one wallpaper ("images/Wallpapers/3.jpg", the bytes "picture three"), and
// the working folder moved into the test's folder ("work"), where the folder beside the program is.
#include "support/ProfileFixture.h"
#include "platform/ContentResolver.h"
#include <filesystem>
#include <string>

class WallpaperFixture : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        m_savedRoot = platform::ContentRoot();
        platform::SetContentRoot((m_dir.Path() / "content").string());
        WriteFile(m_dir.Path() / "content" / "images" / "Wallpapers" / "3.jpg", "picture three");
        m_oldCwd = std::filesystem::current_path();
        std::filesystem::create_directories(Work());
        std::filesystem::current_path(Work());
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_oldCwd);
        platform::SetContentRoot(m_savedRoot);
        ProfileTest::TearDown();
    }
    std::filesystem::path Work() const { return m_dir.Path() / "work"; }

    std::filesystem::path m_oldCwd;
    std::string m_savedRoot;
};
