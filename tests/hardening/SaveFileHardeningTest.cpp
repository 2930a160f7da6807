/*
 * Exercises saving and loading of profiles under failures: two processes writing at once, cut or
 * damaged files, full disks, files that cannot be opened, and saves that die midway. Tests fill
 * the shared game data, let the manager save or load, then compare the live file, the copies kept
 * beside it, any leftover temporary files and the notices collected for the player. A load that
 * fails decides what the next save may do: keep the damaged file aside first, or not write at all.
 * Two helper classes impose system limits for the length of a scope to provoke failures that work
 * for the superuser as well.
 */
#include "support/ProfileFixture.h"
#include "core2/MemoryInputStream.h"
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace State;

namespace {

class SaveFileHardening : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        Manager().SetSavingEnabled(true);
        Manager().SetSaveFailureNotice([this](const std::string& text) { m_notices.push_back(text); });
        Manager().Load(); // a new run over the empty folder: an earlier test's failures no longer hold
        // Comes after the load, so the test starts from empty game data whatever the load left
        // there.
        CGameData::Instance() = CGameData{};
    }
    void TearDown() override
    {
        // The notice captures this fixture, so it must be removed before the fixture is destroyed.
        Manager().SetSaveFailureNotice(nullptr);
        ProfileTest::TearDown();
    }

    // Chapters count up from 1 in the order of the names, which makes the records differ from each
    // other. The size is the number of visited locations and so controls how long the saved file
    // gets.
    static ProfileMap Profiles(const std::vector<std::wstring>& names, int size = 1)
    {
        ProfileMap profiles;
        int chapter = 1;
        for (const std::wstring& name : names) {
            ProfileRecord& p = profiles[name];
            p.chapter = chapter++;
            p.location = "Bridge";
            for (int i = 0; i < size; ++i)
                p.visitedLocations.push_back("Location" + std::to_string(i));
        }
        return profiles;
    }
    // The game data's own list, which a save file that cannot be used leaves in place.
    static void GameDataProfiles()
    {
        CGameData::Instance() = CGameData{};
        // Chapter 5 serves as a mark: the tests that later read 5 know that this list is in use
        // and not one from a file.
        Data().profiles[L"Default"].chapter = 5;
        Data().currentProfileName = L"Default";
    }
    bool Logged(const std::string& part) const
    {
        for (const std::string& line : m_engine->LogLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Everything in the save folder but the live file, its kept copies and the backup.
    std::vector<std::string> Leftovers() const
    {
        // Whatever remains here is a temporary file that a save did not clean up, so most tests
        // expect an empty list.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
            const std::string name = entry.path().filename().string();
            if (name != "Setting" && name != "Setting.bak" && name.rfind("Setting.bad", 0) != 0) names.push_back(name);
        }
        return names;
    }

    std::vector<std::string> m_notices;
};

// A file size limit makes every write past it fail as a full disk does.
// No file can be opened while it lives, whoever runs the test: the descriptor table is full at
// its current size (permissions do not stop the superuser; this does).
class NoFreeDescriptor {
public:
    NoFreeDescriptor()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        // Opening a file gives the lowest free descriptor number. If 0 to 6 are in use it gives 7,
        // and a limit of 7 then allows just 0 to 6, so the next open fails while files already
        // open keep working.
        const int lowestFree = ::open("/dev/null", O_RDONLY);
        // The open has failed, so there is no number to work with. The limit stays as it was, and
        // the destructor sets the same value again.
        if (lowestFree < 0) return;
        ::close(lowestFree);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays, which is what lets the destructor
        // raise the soft one again without special rights.
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &m_old); }
    NoFreeDescriptor(const NoFreeDescriptor&) = delete;
    NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;

private:
    rlimit m_old{};
};

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write fails with an error that the save code can handle. It has to be
        // ignored before the limit applies.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // The handler comes back after the limit is lifted, so no write can meet the limit with
        // the default action in force.
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Judges a saved image without touching the shared game data: a short file or a wrong four-byte
// opening is damage, and the rest goes to the reader, which tells whole, cut and damaged lists
// apart.
ProfileListRead ReadImage(const std::string& bytes, ProfileMap& profiles, std::wstring& current)
{
    if (bytes.size() < 4 || bytes.substr(0, 4) != std::string("\x93\x38\x00\x00", 4)) return ProfileListRead::Damaged;
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.end()));
    return ReadProfileListUpToTheCut(profiles, current, in);
}

TEST_F(SaveFileHardening, TwoCopiesSavingAtOnceNeverTearTheFile)
{
    // A complete file exists before the writers start, so the sampling loop can count a missing or
    // empty file as torn too.
    Data().profiles = Profiles({L"Ann"}, 2000);
    Manager().Save();
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The writers save very different lengths, 500 locations for each profile against
            // 3000, so a mixture of both would not read as a whole list.
            Data().profiles = Profiles({w ? L"Bob" : L"Ann", L"Cid"}, w ? 3000 : 500);
            for (int i = 0; i < 150; ++i)
                Manager().Save();
            std::_Exit(0);
        }
        writers.push_back(pid);
    }
    int torn = 0, samples = 0;
    // Samples for as long as a writer runs and at least 300 times, so fast writers do not leave
    // the check with too few readings.
    for (bool running = true; running || samples < 300; ++samples) {
        ProfileMap profiles;
        std::wstring current;
        if (ReadImage(ReadFile(SettingFile()), profiles, current) != ProfileListRead::Whole) ++torn;
        running = false;
        // With WNOHANG, waitpid returns 0 only for a child that is still running. A finished one
        // gives its pid once and -1 after that, and both count as stopped.
        for (pid_t pid : writers)
            running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
    }
    for (pid_t pid : writers)
        ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(torn, 0) << "of " << samples << " samples";
    EXPECT_TRUE(Leftovers().empty());
    const auto mode = std::filesystem::status(SettingFile()).permissions();
    EXPECT_EQ(mode & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SaveFileHardening, AFileCutShortKeepsEveryProfileReadWhole)
{
    const ProfileMap saved = Profiles({L"Ann", L"Bob", L"Cid"}, 3);
    // The image ends with the current name, one length byte and three 2-byte units, 7 bytes in
    // all. A cut of 40 therefore takes the name and 33 bytes of the last profile, Cid.
    const std::string whole = SaveImage(saved, L"Bob");
    struct Case {
        std::size_t cut;           // bytes lost at the end
        std::size_t wholeProfiles; // read whole before the cut
    };
    // 1 and 7: inside the current name (3 units + the length byte); 40: inside the last profile.
    for (const Case& c : {Case{1, 3}, Case{7, 3}, Case{40, 2}}) {
        GameDataProfiles();
        std::filesystem::remove_all(SaveFolder());
        WriteFile(SettingFile(), whole.substr(0, whole.size() - c.cut));
        Manager().Load();
        // The name was lost in the cut, so it must come back empty and not keep the one from the
        // game data.
        EXPECT_EQ(Data().currentProfileName, L"") << "cut " << c.cut;
        EXPECT_FALSE(Data().profiles.contains(L"Default")) << "cut " << c.cut;
        std::size_t same = 0;
        // Counts the profiles that came back identical. The check for presence comes first because
        // at() throws for a missing name.
        for (const auto& [name, record] : saved)
            same += Data().profiles.contains(name) && RecordsEqual(Data().profiles.at(name), record);
        EXPECT_EQ(same, c.wholeProfiles) << "cut " << c.cut;
        EXPECT_TRUE(Data().profiles.contains(L"Cid")) << "cut " << c.cut; // the cut one keeps what was read

        // This save replaces the cut file, so the bytes as they were found must first be copied to
        // Setting.bad.
        Manager().Save();
        EXPECT_EQ(ReadFile(SaveFolder() / "Setting.bad"), whole.substr(0, whole.size() - c.cut)) << "cut " << c.cut;
        EXPECT_TRUE(Logged("cut short"));
    }
}

TEST_F(SaveFileHardening, EveryDamagedFileIsKeptBesideTheEarlierOnes)
{
    // Three kinds of damage: the right opening followed by a count of -1, a wrong opening, and a
    // file that does not start like a save at all.
    const std::string damaged[] = {std::string("\x93\x38\x00\x00\xFF\xFF\xFF\xFF", 8),
                                   std::string("\x94\x38\x00\x00\x00\x00\x00\x00", 8), std::string("junk")};
    const char* const names[] = {"Setting.bad", "Setting.bad.1", "Setting.bad.2"};
    for (const std::string& bad : damaged) {
        GameDataProfiles();
        WriteFile(SettingFile(), bad);
        Manager().Load();
        EXPECT_EQ(Manager().GetCurrentProfile().chapter, 5);
        // Puts the damaged file aside and writes a good one, which the next round overwrites with
        // the next damage. The earliest copy keeps the plain name and later ones get numbers.
        Manager().Save();
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadFile(SaveFolder() / names[i]), damaged[i]) << names[i];
    EXPECT_EQ(ReadFile(SettingFile()).substr(0, 4), std::string("\x93\x38\x00\x00", 4));
}

TEST_F(SaveFileHardening, ASaveFileThatCannotBeOpenedIsNeverReplaced)
{
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        bool unopenable; // a player's file that no one may open while it is read
    };
    const std::string player = SaveImage(Profiles({L"Ann"}), L"Ann");
    // A folder with something in it, a link that points to its own name, and a valid save with all
    // permissions removed. The last one matters most: it holds a player's progress, although this
    // run cannot read it.
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "keep"); }, false},
        {"a loop of links", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); },
         false},
        {"no permission",
         [&](const std::filesystem::path& p) {
             WriteFile(p, player);
             std::filesystem::permissions(p, std::filesystem::perms::none);
         },
         true},
    };
    for (const Case& c : cases) {
        GameDataProfiles();
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directories(SaveFolder());
        c.make(SettingFile());
        // symlink_status looks at the link itself. Following the looping link would only give an
        // error, and a replaced link would go unnoticed.
        const auto before = std::filesystem::symlink_status(SettingFile()).type();
        const std::size_t told = m_notices.size();

        {
            // Created only when needed and destroyed at the closing brace, so that just the load
            // runs without descriptors and the checks below can open files again.
            std::optional<NoFreeDescriptor> full;
            if (c.unopenable && ::geteuid() == 0) full.emplace(); // permissions do not stop the superuser
            Manager().Load();
        }
        EXPECT_EQ(Manager().GetCurrentProfile().chapter, 5) << c.what;
        EXPECT_TRUE(Logged("cannot be read")) << c.what;
        ASSERT_EQ(m_notices.size(), told + 1) << c.what; // the player is told, naming the folder
        EXPECT_NE(m_notices.back().find(SaveFolder().string()), std::string::npos) << m_notices.back();
        // By now the file might be replaceable, for example by renaming over it, but the failed
        // load must still hold the save back.
        Manager().Save();
        EXPECT_EQ(m_notices.size(), told + 1) << c.what; // once
        EXPECT_EQ(std::filesystem::symlink_status(SettingFile()).type(), before) << c.what;
        EXPECT_TRUE(Leftovers().empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Setting.bad")) << c.what;
        std::error_code ignored;
        // Gives the owner access again so that the content can be compared. The error is ignored
        // because this fails for the looping link.
        std::filesystem::permissions(SettingFile(), std::filesystem::perms::owner_all, ignored);
        if (c.unopenable) {
            EXPECT_EQ(ReadFile(SettingFile()), player);
        }
    }
}

TEST_F(SaveFileHardening, ASaveThatCannotBeWrittenIsReportedOnceAndReplacesNothing)
{
    Data().profiles = Profiles({L"Ann"}, 50);
    Manager().Save();
    const std::string before = ReadFile(SettingFile());
    Data().profiles = Profiles({L"Ann", L"Bob"}, 50);
    {
        // The new list is longer than the old one, so half the old file's size is sure to stop the
        // save partway through its temporary file.
        FileSizeLimit full(before.size() / 2);
        Manager().Save();
        // The second attempt fails in the same way and must not add a second notice.
        Manager().Save();
    }
    EXPECT_EQ(ReadFile(SettingFile()), before);
    EXPECT_TRUE(Leftovers().empty());
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_NE(m_notices[0].find(SaveFolder().string()), std::string::npos) << m_notices[0];
    EXPECT_TRUE(Logged("could not be saved"));

    // A folder where the file should be: the rename fails, the folder stays.
    std::filesystem::remove(SettingFile());
    // The size limit is gone, so the temporary file is written in full and only the final step
    // fails, since a file cannot be renamed over a folder.
    std::filesystem::create_directories(SettingFile() / "inside");
    Manager().Save();
    EXPECT_TRUE(std::filesystem::is_directory(SettingFile() / "inside"));
    EXPECT_TRUE(Leftovers().empty());
    EXPECT_EQ(m_notices.size(), 1u); // the player was told already
}

TEST_F(SaveFileHardening, ADamagedFileThatCannotBeKeptAsideStaysLive)
{
    // The damaged file is 4008 bytes long, far above the 1000-byte limit set below, while the one
    // small profile to be saved stays under it. What stops the save is thus the copy, not the new
    // file.
    const std::string damaged = std::string("\x93\x38\x00\x00\xFF\xFF\xFF\xFF", 8) + std::string(4000, 'x');
    GameDataProfiles();
    WriteFile(SettingFile(), damaged);
    Manager().Load();
    const std::size_t toldAtStart = m_notices.size(); // that the file could not be read
    {
        FileSizeLimit full(1000); // the copy cannot be written whole; a new save would fit
        Manager().Save();
    }
    EXPECT_EQ(ReadFile(SettingFile()), damaged);
    // A partial copy must not remain under this name, where it would pass for the complete one.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Setting.bad"));
    // Failing to keep the file aside is a separate problem from failing to read it, so it gets a
    // notice of its own.
    EXPECT_EQ(m_notices.size(), toldAtStart + 1);

    Manager().Save(); // room again: the copy is made, then the file is replaced
    EXPECT_EQ(ReadFile(SaveFolder() / "Setting.bad"), damaged);
    EXPECT_NE(ReadFile(SettingFile()), damaged);
}

TEST_F(SaveFileHardening, AFileCutBeforeAnyWholeProfileIsDamage)
{
    const std::string whole = SaveImage(Profiles({L"Ann"}, 3), L"Ann");
    GameDataProfiles();
    // Half of a file with a single profile ends inside that profile. Nothing was read whole, so
    // the list from the game data stays, unlike after a cut that follows a complete profile.
    WriteFile(SettingFile(), whole.substr(0, whole.size() / 2));
    Manager().Load();
    EXPECT_EQ(Data().currentProfileName, L"Default");
    EXPECT_EQ(Manager().GetCurrentProfile().chapter, 5);
}

TEST_F(SaveFileHardening, WhatKilledSavesLeftIsClearedAtTheNextStart)
{
    Manager().ResetProfile(L"");
    // The hook runs once the temporary file is written and before it replaces the live one.
    // Throwing there leaves the folder as a process killed at that moment would.
    Manager().SetBeforeReplaceHook([] { throw std::runtime_error("killed"); });
    EXPECT_THROW(Manager().Save(), std::runtime_error);
    Manager().SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(Leftovers().size(), 1u);
    WriteFile(SaveFolder() / "Setting.tmp.notours", "x"); // not a name a save makes
    Manager().Load();
    // Loading removes the abandoned temporary file but spares the one whose name merely begins
    // alike, because it may belong to someone else.
    EXPECT_EQ(Leftovers(), std::vector<std::string>{"Setting.tmp.notours"});
}

TEST_F(SaveFileHardening, SavingOffWritesNothing)
{
    // The reason given here has to appear in the log, so that a run without saving can be
    // explained afterwards.
    Manager().SetSavingEnabled(false, "no lock");
    Manager().ResetProfile(L"");
    Manager().Save();
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));
    EXPECT_TRUE(Logged("no lock"));
    Manager().SetSavingEnabled(true);
}

} // namespace
