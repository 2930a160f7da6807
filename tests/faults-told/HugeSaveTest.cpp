// A save file or backup longer than any save the game writes is damage: it is never read whole
// (no memory or time in its size), it is moved aside unread as the damaged copy before the next
// save, and the player is told as of any damaged save. The files are sparse: 2 GiB that take no
// disk. Their start is a whole save, so only the size tells them apart.
#include "support/RecoveryFixture.h"
#include <gtest/gtest.h>
#include <chrono>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace State;

namespace {

constexpr std::uint64_t kHugeSize = std::uint64_t{2} << 30;

// The peak resident size of this process so far, in bytes.
std::uint64_t PeakResident()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

ino_t InodeOf(const std::filesystem::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class HugeSave : public RecoveryTest {
protected:
    // A whole save of the players, then zeros up to `size` bytes; its inode.
    ino_t WriteHuge(const std::filesystem::path& path, const wchar_t* player, std::uint64_t size)
    {
        WriteFile(path, SaveFileImage(Players({player}), player));
        std::filesystem::resize_file(path, size);
        return InodeOf(path);
    }
    // Load, then a change and a save, as a start and the first save of a session.
    void LoadAndSave()
    {
        const auto began = std::chrono::steady_clock::now();
        const std::uint64_t peak = PeakResident();
        Manager().Load();
        told = Manager().TakeSaveFailureMessage().value_or(L"");
        Manager().GetCurrentProfile().chapter += 1;
        Manager().Save();
        took = std::chrono::steady_clock::now() - began;
        grew = PeakResident() - peak;
    }
    std::wstring told;
    std::chrono::duration<double> took{};
    std::uint64_t grew = 0;
};

struct HugeCase {
    const char* what;
    bool hugeSetting;
    bool hugeBackup;
    const wchar_t* says; // empty: nothing to tell (the save file read whole)
    const wchar_t* kept; // the current player after the start
};

const HugeCase kHugeCases[] = {
    {"huge save file alone", true, false, L"nothing in it could be kept", L""},
    {"huge save file, whole backup", true, true, L"gone back to the save before it", L"Bea"},
    {"whole save file, huge backup", false, true, L"", L"Ann"},
};

TEST_F(HugeSave, IsKeptAsideUnreadAndTold)
{
    for (const HugeCase& c : kHugeCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(SaveFolder());
        const std::filesystem::path backup = Backup();
        ino_t hugeFile = 0;
        std::filesystem::path aside;
        if (c.hugeSetting) {
            hugeFile = WriteHuge(SettingFile(), L"Ann", kHugeSize);
            aside = SaveFolder() / "Setting.bad";
            if (c.hugeBackup) WriteFile(backup, SaveFileImage(Players({L"Bea"}), L"Bea"));
        } else {
            WriteFile(SettingFile(), SaveFileImage(Players({L"Ann"}), L"Ann"));
            hugeFile = WriteHuge(backup, L"Bea", kHugeSize);
            aside = SaveFolder() / "Setting.bak.bad";
        }
        LoadAndSave(); // its save differs from the one read: the backup is replaced too
        EXPECT_LT(took.count(), 2.0);
        EXPECT_LT(grew, std::uint64_t{64} << 20) << "peak resident size grew by " << grew;
        if (*c.says)
            EXPECT_NE(told.find(c.says), std::wstring::npos) << Core::WideToUtf8(told);
        else
            EXPECT_EQ(told, L"");
        EXPECT_EQ(Data().currentProfileName, c.kept);
        // Moved, not copied: the very file, whole, under the damaged name.
        EXPECT_EQ(InodeOf(aside), hugeFile);
        EXPECT_EQ(std::filesystem::file_size(aside), kHugeSize);
        const State::SaveImage now = ReadSaveImage(ReadFile(SettingFile()));
        EXPECT_EQ(now.read, ProfileListRead::Whole);
        EXPECT_EQ(now.current, c.kept);
        EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Setting.bad.1")) << "kept aside twice";
    }
}

// The bound is by size alone: the largest file allowed is read (damaged by what it holds past the
// save, so copied aside as any damaged save), one byte more is not.
TEST_F(HugeSave, TheBoundIsTheLargestFileRead)
{
    for (const std::uint64_t size : {State::SaveImage::kMaxFileBytes, State::SaveImage::kMaxFileBytes + 1}) {
        SCOPED_TRACE(size);
        std::filesystem::remove_all(SaveFolder());
        const ino_t original = WriteHuge(SettingFile(), L"Ann", size);
        LoadAndSave();
        const bool read = size <= State::SaveImage::kMaxFileBytes;
        EXPECT_EQ(InodeOf(SaveFolder() / "Setting.bad") == original, !read);
        EXPECT_EQ(std::filesystem::file_size(SaveFolder() / "Setting.bad"), size);
        EXPECT_NE(told, L"");
    }
}

// The start-up's look at the saved window mode does not read it either.
TEST_F(HugeSave, TheWindowModeOfAHugeSaveIsTheDefault)
{
    ProfileMap players = Players({L"Ann"});
    players[L"Ann"].fullScreen = 1;
    WriteFile(SettingFile(), SaveFileImage(players, L"Ann"));
    EXPECT_EQ(CProfileManager::SavedFullScreen(), std::optional<bool>(true));
    std::filesystem::resize_file(SettingFile(), kHugeSize);
    EXPECT_EQ(CProfileManager::SavedFullScreen(), std::nullopt);
}

} // namespace
