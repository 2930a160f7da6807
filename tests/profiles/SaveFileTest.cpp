/*
 * Runs the profile manager's Save and Load against real files and checks the bytes of "Setting" as
 * well as what else is left in the save folder. A test fills Data() and saves, or writes a
 * prepared image to SettingFile() and loads it. A save that fails or is cut off must leave the
 * earlier file unchanged, and a file that cannot be used must survive as "Setting.bad" once the
 * next save writes a new one. The game data is one shared instance, so tests that must prove where
 * values came from reset it before Load.
 */
#include "support/ProfileFixture.h"
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

using namespace State;

namespace {

ProfileMap TwoProfiles()
{
    ProfileMap profiles;
    profiles[L"Ann"].chapter = 3;
    profiles[L"Bob"].location = "Bridge";
    return profiles;
}

// The unique-named new files that saves write before they replace "Setting".
std::size_t NewFiles(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    // rfind with position 0 matches only at the start of the name, so "Setting" and "Setting.bad"
    // are not counted; each match adds 1.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().rfind("Setting.tmp", 0) == 0;
    return count;
}

// The working folder belongs to the whole process. Restoring it in the destructor covers a test
// that leaves early too, so later tests still find their relative paths.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_old); }

private:
    std::filesystem::path m_old;
};

TEST_F(ProfileTest, SaveFileStartsWithTheTagThenTheProfileCount)
{
    Data().profiles = TwoProfiles();
    Data().currentProfileName = L"Ann";
    Manager().Save();
    const std::string bytes = ReadFile(SettingFile());
    ASSERT_GE(bytes.size(), 8u);
    // Numbers are stored lowest byte first: the tag 0x3893 becomes 93 38 00 00 and the count 2
    // becomes 02 00 00 00. The explicit length 8 is needed because the literal holds zero bytes,
    // at which the string would otherwise end after two characters.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x93\x38\x00\x00\x02\x00\x00\x00", 8));
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Setting.tmp"));
}

TEST_F(ProfileTest, SaveAndLoadRoundTrip)
{
    Data().profiles = TwoProfiles();
    Data().currentProfileName = L"Bob";
    m_engine->System_SetStateBool(Windowed, true); // the engine decides fullScreen at save time
    Manager().Save();
    // Copied after Save, because saving sets fullScreen from the engine's window state; an earlier
    // copy could differ from what the file holds.
    const ProfileMap saved = Data().profiles;

    // With the shared data emptied, the values checked below can only have come from the file.
    CGameData::Instance() = CGameData{};
    Manager().Load();
    EXPECT_EQ(Data().currentProfileName, L"Bob");
    EXPECT_TRUE(RecordsEqual(Data().profiles, saved));
    EXPECT_EQ(Data().profiles.at(L"Bob").fullScreen, 0);
}

TEST_F(ProfileTest, SaveFolderIsMadeUnderTheDataFolder)
{
    // The game's form of the path has backslashes and ends in one: a data folder /x/data gives
    // \x\data\Quenlith\.
    EXPECT_EQ(CProfileManager::GetSaveFolder(),
              Core::ReplaceAll(Core::Utf8ToWide((m_dir.Path() / "data").string()), L"/", L"\\") + L"\\Quenlith\\");
    EXPECT_TRUE(std::filesystem::is_directory(SaveFolder()));
}

TEST_F(ProfileTest, SaveFolderPathThatExistsAsAFileGivesTheEmptyFolder)
{
    std::filesystem::create_directories(m_dir.Path() / "data");
    WriteFile(m_dir.Path() / "data" / "Quenlith", "not a folder");
    EXPECT_EQ(CProfileManager::GetSaveFolder(), L"");

    // Nothing is then saved, not in the working folder either (no later start would look there),
    // and the failure names the folder the game looks in.
    WorkingFolder cwd(m_dir.Path());
    Manager().ResetProfile(L"");
    Manager().Save();
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "Setting"));
    EXPECT_NE(Manager().LastSaveError().find((m_dir.Path() / "data" / "Quenlith").string()), std::string::npos)
        << Manager().LastSaveError();
}

TEST_F(ProfileTest, WithoutAnyDataFolderTheSaveFolderIsSaveInTheWorkingFolder)
{
    // Both variables have to go, since HOME is the usual fallback when XDG_DATA_HOME is not set.
    m_env.Unset("XDG_DATA_HOME");
    m_env.Unset("HOME");
    WorkingFolder cwd(m_dir.Path());
    EXPECT_EQ(CProfileManager::GetSaveFolder(), L".\\Save\\");
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.Path() / "Save"));
}

TEST_F(ProfileTest, SaveInterruptedAfterTheTemporaryFileLeavesTheOldFile)
{
    Data().profiles = TwoProfiles();
    Data().currentProfileName = L"Ann";
    Manager().Save();
    const std::string before = ReadFile(SettingFile());

    Data().profiles[L"Cid"].chapter = 6;
    // The hook runs when the new file is complete but has not yet taken the name "Setting". The
    // exception leaves Save at that point, so the new file stays behind, as it would if the
    // process died.
    Manager().SetBeforeReplaceHook([] { throw std::runtime_error("killed"); });
    EXPECT_THROW(Manager().Save(), std::runtime_error);
    EXPECT_EQ(ReadFile(SettingFile()), before);
    EXPECT_EQ(NewFiles(SaveFolder()), 1u); // the complete new file, under its unique name

    Manager().SetBeforeReplaceHook(nullptr);
    Manager().Save();
    EXPECT_NE(ReadFile(SettingFile()), before);
    Manager().Load(); // the next start clears what the interrupted save left
    EXPECT_EQ(NewFiles(SaveFolder()), 0u);
}

TEST_F(ProfileTest, SaveOnAFullDiskLeavesTheOldFile)
{
    Data().profiles = TwoProfiles();
    Manager().Save();
    const std::string before = ReadFile(SettingFile());

    // A file size limit makes the write fail as a full disk does.
    Manager().SetSaveFailureNotice([](const std::string&) {});
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that Save can handle, so this must come before the limit is set.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Three profiles need more room than the two already saved, so half the old size stops the
    // write partway. Only the soft limit is lowered, which lets the process raise it again.
    limit.rlim_cur = before.size() / 2;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Data().profiles[L"Cid"].chapter = 6;
    Manager().Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are both restored before the checks, as they would otherwise stay in force
    // for the rest of the process.
    std::signal(SIGXFSZ, oldHandler);
    Manager().SetSaveFailureNotice(nullptr);
    EXPECT_EQ(ReadFile(SettingFile()), before);
    // Unlike the interrupted save, one whose write fails removes its own new file.
    EXPECT_EQ(NewFiles(SaveFolder()), 0u);
}

TEST_F(ProfileTest, UnreadableSaveFilesKeepTheGameDataProfilesAndAreKeptAside)
{
    // (A file cut short after whole profiles keeps them: see the hardening tests.)
    std::string truncated = SaveImage(TwoProfiles(), L"Ann");
    // Tag and count take 8 bytes, which leaves 12 for the first record: too few for a whole
    // profile.
    truncated.resize(20);
    // The count reads as 0x7FFFFFFF, over two thousand million profiles, with only 64 bytes behind
    // it.
    std::string hostile = std::string("\x93\x38\x00\x00\xFF\xFF\xFF\x7F", 8) + std::string(64, '\xFF');
    // Only the tag differs, by one; everything after it is a valid image.
    std::string foreign = std::string("\x94\x38\x00\x00", 4) + SaveImage(TwoProfiles(), L"Ann").substr(4);
    std::mt19937 rng(7);
    std::string random(300, '\0');
    for (char& c : random)
        c = static_cast<char>(rng());
    // With the right tag in front, the random bytes get past the tag check and are read as count
    // and records. The fixed seed gives the same bytes on each run.
    random.replace(0, 4, std::string("\x93\x38\x00\x00", 4));

    for (const std::string& bad : {truncated, hostile, foreign, random, std::string("\x93\x38", 2)}) {
        CGameData::Instance() = CGameData{};
        Data().profiles[L"Default"].chapter = 1; // the game data's list
        Data().currentProfileName = L"Default";
        // Without this, the file kept aside in the previous pass could satisfy the check below.
        std::filesystem::remove(SaveFolder() / "Setting.bad");
        WriteFile(SettingFile(), bad);

        Manager().Load();
        EXPECT_EQ(Data().profiles.size(), 1u);
        EXPECT_EQ(Data().currentProfileName, L"Default");
        EXPECT_EQ(Manager().GetCurrentProfile().chapter, 1);

        Manager().Save();
        EXPECT_EQ(ReadFile(SaveFolder() / "Setting.bad"), bad);
        EXPECT_EQ(ReadFile(SettingFile()).substr(0, 4), std::string("\x93\x38\x00\x00", 4));
    }
}

TEST_F(ProfileTest, AReadableSaveFileIsNotKeptAside)
{
    WriteFile(SettingFile(), SaveImage(TwoProfiles(), L"Bob"));
    Manager().Load();
    EXPECT_EQ(Data().currentProfileName, L"Bob");
    Manager().Save();
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Setting.bad"));
}

TEST_F(ProfileTest, LaterRecordOfTheSameNameReplacesTheEarlier)
{
    // Written by hand because a ProfileMap cannot hold one name twice. The order is tag, count,
    // records, then the current profile's name.
    Core::CMemoryOutputStream out;
    out.WriteUInt32(CProfileManager::kFileTag);
    out.WriteUInt32(2);
    ProfileRecord first, second;
    first.displayName = second.displayName = L"Ann";
    first.chapter = 1;
    second.chapter = 2;
    WriteProfileRecord(first, out);
    WriteProfileRecord(second, out);
    out.WriteWString(L"Ann");
    WriteFile(SettingFile(), std::string(out.Bytes().begin(), out.Bytes().end()));
    Manager().Load();
    ASSERT_EQ(Data().profiles.size(), 1u);
    EXPECT_EQ(Data().profiles.at(L"Ann").chapter, 2);
}

} // namespace
