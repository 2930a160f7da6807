// Every pairing of the save file and its backup, each whole, missing, cut, with flipped bits, there
// but unreadable, or a folder, through the profile manager over real files: every profile either
// file holds whole is kept, the player stays current wherever a file names them, nothing that did
// not read whole is replaced without a copy, nothing unreadable is replaced at all, and the player
// is told exactly when the last save was lost or replaced, or no backup can be kept.
//
// "Unreadable" is a whole file that every read of the game is refused (permission denied) through
// the file layer's test hook: the tests run as root, who reads a file of mode 000 all the same.
#include "support/RecoveryFixture.h"
#include "platform/SafeFile.h"
#include <gtest/gtest.h>
#include <cerrno>
#include <algorithm>
#include <set>
#include <sstream>

using namespace State;

namespace {

struct FileState {
    const char* what;
    enum Kind { Whole, Missing, Cut, CutShare, Flip, Unreadable, Folder } kind;
    double amount = 0; // bytes kept, share of the file kept, or the flipped bits
};

const FileState kStates[] = {
    {"whole", FileState::Whole},
    {"missing", FileState::Missing},
    {"cut at 0", FileState::Cut, 0},
    {"cut at 1", FileState::Cut, 1},
    {"cut at 100", FileState::Cut, 100},
    {"cut at 1000", FileState::Cut, 1000},
    {"cut at 10%", FileState::CutShare, 0.1},
    {"cut at 50%", FileState::CutShare, 0.5},
    {"cut at 90%", FileState::CutShare, 0.9},
    {"last byte cut", FileState::CutShare, 1.0},
    {"1 bit flipped", FileState::Flip, 1},
    {"8 bits flipped", FileState::Flip, 8},
    {"unreadable", FileState::Unreadable},
    {"a folder", FileState::Folder},
};

// Neither read nor replaced: a file that may hold the player's profiles, or a folder.
bool Blocked(const FileState& state) { return state.kind == FileState::Unreadable || state.kind == FileState::Folder; }

// A save file as the game wrote it, and where each profile's bytes end in it.
struct SavedFile {
    std::string bytes;
    std::wstring current;
    std::vector<std::pair<std::wstring, std::size_t>> ends; // file order
};

class SaveTable : public RecoveryTest {
protected:
    // Some 600 saves with their flushes: on a memory file system where there is one, so that the
    // table takes seconds, not tens of them, on a busy disk.
    void SetUp() override
    {
        RecoveryTest::SetUp();
        platform::RefuseReadsForTests(nullptr);
        if (std::filesystem::is_directory("/dev/shm")) {
            m_env.Set("TMPDIR", "/dev/shm");
            m_memory.emplace();
            m_env.Set("XDG_DATA_HOME", m_memory->Str());
        }
        MakeFixture();
    }
    std::filesystem::path SaveFolder() const
    {
        return (m_memory ? m_memory->Path() : m_dir.Path() / "data") / "Quenlith";
    }
    std::filesystem::path SettingFile() const { return SaveFolder() / "Setting"; }
    std::filesystem::path Backup() const { return SaveFolder() / "Setting.bak"; }
    void TearDown() override
    {
        platform::RefuseReadsForTests(nullptr);
        RecoveryTest::TearDown();
    }

    static void Progress(const std::wstring& name, int chapter)
    {
        ProfileRecord& p = Data().profiles[name];
        p.chapter = chapter;
        p.location = "Deck_" + std::to_string(chapter);
        p.visitedLocations.clear();
        for (int i = 0; i < 12; ++i)
            p.visitedLocations.push_back("Location_" + std::to_string(i) + "_" + Core::WideToUtf8(name));
    }

    // Seven players saved with Bob current (that save becomes the backup), then an eighth and
    // Carol current: the save file. Both written by the game itself.
    void MakeFixture()
    {
        std::filesystem::remove_all(SaveFolder());
        CGameData::Instance() = CGameData{};
        Manager().Load();
        for (const wchar_t* name : {L"Ann", L"Bob", L"Carol", L"Dan", L"Eve", L"Fay", L"Gus"}) {
            Manager().CreateProfile(name, false);
            Progress(name, 1);
        }
        Manager().SelectProfile(L"Bob", false);
        for (const wchar_t* name : {L"Ann", L"Bob", L"Carol", L"Dan", L"Eve", L"Fay", L"Gus"})
            Progress(name, 2);
        Manager().CreateProfile(L"Hal", false);
        Progress(L"Hal", 2);
        Manager().SelectProfile(L"Carol", false);
        m_live = Describe(ReadFile(SettingFile()));
        m_backup = Describe(ReadFile(Backup()));
        ASSERT_EQ(m_live.current, L"Carol");
        ASSERT_EQ(m_backup.current, L"Bob");
        ASSERT_EQ(m_live.ends.size(), 9u); // with the empty-name profile
        ASSERT_EQ(m_backup.ends.size(), 8u);
        Manager().TakeSaveFailureMessage();
    }

    static SavedFile Describe(const std::string& bytes)
    {
        SavedFile file{bytes, {}, {}};
        const auto image = ReadSaveImage(bytes);
        EXPECT_EQ(image.read, ProfileListRead::Whole);
        file.current = image.current;
        for (const auto& [name, record] : image.profiles) {
            Core::CMemoryOutputStream out;
            WriteProfileRecord(record, out);
            const std::string recordBytes(out.Bytes().begin(), out.Bytes().end());
            const std::size_t at = bytes.find(recordBytes);
            EXPECT_NE(at, std::string::npos);
            file.ends.emplace_back(name, at + recordBytes.size());
        }
        return file;
    }

    // The bytes of a file in that state; nothing for a missing one. damageAt gets the first byte
    // that is not the game's.
    static std::optional<std::string> Make(const SavedFile& file, const FileState& state, std::size_t& damageAt)
    {
        std::string bytes = file.bytes;
        damageAt = bytes.size();
        switch (state.kind) {
        case FileState::Whole:
        case FileState::Unreadable: return bytes;
        case FileState::Missing:
        case FileState::Folder: return std::nullopt;
        case FileState::Cut: damageAt = static_cast<std::size_t>(state.amount); return bytes.substr(0, damageAt);
        case FileState::CutShare:
            damageAt = state.amount >= 1.0 ? bytes.size() - 1 : static_cast<std::size_t>(bytes.size() * state.amount);
            return bytes.substr(0, damageAt);
        case FileState::Flip:
            // In the middle of the file, as a bad sector or a bit error would; 8 bits: a whole byte.
            damageAt = bytes.size() / 2;
            bytes[damageAt] = static_cast<char>(bytes[damageAt] ^ (state.amount >= 8 ? 0xFF : 0x10));
            return bytes;
        }
        return bytes;
    }

    static std::set<std::wstring> HeldWhole(const SavedFile& file, std::size_t damageAt)
    {
        std::set<std::wstring> names;
        for (const auto& [name, end] : file.ends)
            if (end <= damageAt && !name.empty()) names.insert(name);
        return names;
    }

    std::vector<std::string> FolderContents() const
    {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            if (entry.is_regular_file()) all.push_back(ReadFile(entry.path()));
        return all;
    }

    // Puts the file in that state at path; its bytes, whether the game may read them or not.
    static void Place(const std::filesystem::path& path, const FileState& state,
                      const std::optional<std::string>& bytes)
    {
        if (bytes) WriteFile(path, *bytes);
        if (state.kind == FileState::Folder) WriteFile(path / "inside", "not a save");
    }

    // A blocked file is where it was, as it was.
    static void ExpectUntouched(const std::filesystem::path& path, const FileState& state,
                                const std::optional<std::string>& bytes)
    {
        if (state.kind == FileState::Unreadable) {
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
            EXPECT_TRUE(ReadFile(path) == *bytes) << path << " was replaced";
        } else if (state.kind == FileState::Folder) {
            EXPECT_EQ(ReadFile(path / "inside"), "not a save") << path << " was replaced";
        }
    }

    SavedFile m_live, m_backup;
    std::optional<testsupport::TempDir> m_memory;
};

TEST_F(SaveTable, EveryPairingKeepsWhatEitherFileHoldsWhole)
{
    for (const FileState& liveState : kStates) {
        for (const FileState& backupState : kStates) {
            std::ostringstream what;
            what << "Setting " << liveState.what << ", Setting.bak " << backupState.what;
            SCOPED_TRACE(what.str());
            std::filesystem::remove_all(SaveFolder());
            std::filesystem::create_directories(SaveFolder());
            std::size_t liveDamage = 0, backupDamage = 0;
            const std::optional<std::string> liveBytes = Make(m_live, liveState, liveDamage);
            const std::optional<std::string> backupBytes = Make(m_backup, backupState, backupDamage);
            Place(SettingFile(), liveState, liveBytes);
            Place(Backup(), backupState, backupBytes);
            const std::string refusedLive = SettingFile().string(), refusedBackup = Backup().string();
            const bool refuseLive = liveState.kind == FileState::Unreadable;
            const bool refuseBackup = backupState.kind == FileState::Unreadable;
            platform::RefuseReadsForTests([=](const std::string& path) {
                return (refuseLive && path == refusedLive) || (refuseBackup && path == refusedBackup) ? EACCES : 0;
            });
            // What the game can read of each.
            const std::optional<std::string> live = Blocked(liveState) ? std::nullopt : liveBytes;
            const std::optional<std::string> backup = Blocked(backupState) ? std::nullopt : backupBytes;
            const bool liveThere = liveState.kind != FileState::Missing;
            const bool backupMayHoldProfiles =
                backupState.kind != FileState::Missing && backupState.kind != FileState::Folder;
            // A flip the reader cannot see leaves a file that reads whole, as the game takes it.
            const bool liveWhole = live && ReadSaveImage(*live).read == ProfileListRead::Whole;
            const bool backupWhole = backup && ReadSaveImage(*backup).read == ProfileListRead::Whole;
            std::set<std::wstring> expected = HeldWhole(m_live, liveWhole ? live->size() : (live ? liveDamage : 0));
            if (!liveWhole) {
                const std::set<std::wstring> fromBackup =
                    HeldWhole(m_backup, backupWhole ? backup->size() : (backup ? backupDamage : 0));
                expected.insert(fromBackup.begin(), fromBackup.end());
            }

            CGameData::Instance() = CGameData{};
            Manager().Load();
            const std::optional<std::wstring> told = Manager().TakeSaveFailureMessage();
            EXPECT_EQ(bool(told), (liveThere && !liveWhole) || (!liveThere && backupMayHoldProfiles));
            if (told && !liveThere && refuseBackup)
                EXPECT_NE(told->find(L"cannot be opened"), std::wstring::npos) << Core::WideToUtf8(*told);
            for (const std::wstring& name : expected)
                EXPECT_TRUE(Manager().GetProfiles().contains(name)) << Core::WideToUtf8(name);
            const std::wstring current = Data().currentProfileName;
            if (liveWhole)
                EXPECT_EQ(current, L"Carol");
            else if (backupWhole)
                EXPECT_EQ(current, L"Bob");
            EXPECT_TRUE(Manager().GetProfiles().contains(current)) << Core::WideToUtf8(current);

            // Two saves: the second replaces the backup too.
            Manager().Save();
            Manager().GetCurrentProfile().chapter += 1;
            Manager().Save();
            const std::vector<std::string> files = FolderContents();
            for (const auto& [bytes, whole] : {std::pair{live, liveWhole}, std::pair{backup, backupWhole}})
                if (bytes && !whole)
                    EXPECT_NE(std::find(files.begin(), files.end(), *bytes), files.end()) << "no copy kept";
            ExpectUntouched(SettingFile(), liveState, liveBytes);
            ExpectUntouched(Backup(), backupState, backupBytes);
            // A backup that cannot be replaced is told once, when a save would have replaced it;
            // with the save file itself blocked nothing is saved, which was told at the start.
            const std::optional<std::wstring> toldWhileSaving = Manager().TakeSaveFailureMessage();
            EXPECT_EQ(bool(toldWhileSaving), Blocked(backupState) && !Blocked(liveState));
            if (toldWhileSaving)
                EXPECT_NE(toldWhileSaving->find(L"No spare copy of your save"), std::wstring::npos)
                    << Core::WideToUtf8(*toldWhileSaving);

            // The next start reads whole, keeps everything and says nothing (but that the save file
            // still cannot be read).
            CGameData::Instance() = CGameData{};
            Manager().Load();
            EXPECT_EQ(bool(Manager().TakeSaveFailureMessage()), Blocked(liveState));
            for (const std::wstring& name : expected)
                EXPECT_TRUE(Manager().GetProfiles().contains(name)) << "after saving: " << Core::WideToUtf8(name);
            EXPECT_EQ(Data().currentProfileName, current);
            platform::RefuseReadsForTests(nullptr);
        }
    }
}

} // namespace
