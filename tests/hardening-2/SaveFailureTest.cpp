// Progress that cannot be kept is told to the player once, in the game's message dialog, naming
// the save folder; the game goes on. The last save that read whole is kept beside the save file
// and stands in for a damaged one; a cut file keeps its cut profile and, where it can, the player.
#include "support/ProfileFixture.h"
#include "core2/Label.h"
#include "game/screens/MessageScreen.h"
#include "support/GameRunKit.h"
#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

namespace {

class SaveNotice : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        Manager().SetSavingEnabled(true);
        Manager().SetSaveFailureNotice(nullptr);
        Manager().Load();
        CGameData::Instance() = CGameData{};
    }
    static void GameDataProfiles()
    {
        CGameData::Instance() = CGameData{};
        Data().profiles[L"Default"].chapter = 5;
        Data().currentProfileName = L"Default";
    }
    static ProfileMap Player(const std::wstring& name, int chapter)
    {
        ProfileMap profiles;
        ProfileRecord& p = profiles[name];
        p.displayName = name;
        p.chapter = chapter;
        p.location = "Bridge";
        p.visitedLocations = {"MainMenu", "Bridge"};
        return profiles;
    }
    std::filesystem::path Backup() const { return SaveFolder() / "Setting.bak"; }
};

struct BlockedCase {
    const char* what;
    void (*make)(const std::filesystem::path& setting);
};

const BlockedCase kBlockedCases[] = {
    {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }},
    {"a loop of links", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); }},
};

TEST_F(SaveNotice, ASaveFileThatCannotBeReadIsToldOnceNamingTheFolder)
{
    for (const BlockedCase& c : kBlockedCases) {
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directories(SaveFolder());
        c.make(SettingFile());
        GameDataProfiles();
        Manager().Load();
        const std::optional<std::wstring> text = Manager().TakeSaveFailureMessage();
        ASSERT_TRUE(text) << c.what;
        EXPECT_NE(Core::WideToUtf8(*text).find(SaveFolder().string()), std::string::npos) << Core::WideToUtf8(*text);
        EXPECT_EQ(Manager().GetCurrentProfile().chapter, 5) << c.what; // the game goes on
        Manager().Save();
        Manager().Save();
        EXPECT_FALSE(Manager().TakeSaveFailureMessage()) << c.what; // once
        std::error_code ec;
        EXPECT_FALSE(std::filesystem::is_regular_file(SettingFile(), ec)) << c.what;
    }
}

TEST_F(SaveNotice, AFolderThatCannotBeWrittenIsToldOnce)
{
    Data().profiles = Player(L"Ann", 1);
    Data().currentProfileName = L"Ann";
    std::filesystem::create_directories(SettingFile() / "inside"); // the rename cannot replace it
    Manager().Save();
    Manager().Save();
    const std::optional<std::wstring> text = Manager().TakeSaveFailureMessage();
    ASSERT_TRUE(text);
    EXPECT_NE(Core::WideToUtf8(*text).find(SaveFolder().string()), std::string::npos);
    EXPECT_FALSE(Manager().TakeSaveFailureMessage());
}

TEST_F(SaveNotice, TheSaveBeforeTheLastIsKeptAndReadWhenTheFileIsDamaged)
{
    const std::string damages[] = {std::string("garbage"), std::string("\x93\x38\x00\x00\xFF\xFF\xFF\xFF", 8), ""};
    for (const std::string& damage : damages) {
        std::filesystem::remove_all(SaveFolder());
        Manager().Load();
        Data().profiles = Player(L"Ann", 1);
        Data().currentProfileName = L"Ann";
        Manager().Save();
        Data().profiles[L"Ann"].chapter = 2;
        Manager().Save();
        EXPECT_EQ(ReadSaveImage(ReadFile(Backup())).profiles[L"Ann"].chapter, 1);
        EXPECT_EQ(ReadSaveImage(ReadFile(SettingFile())).profiles[L"Ann"].chapter, 2);

        WriteFile(SettingFile(), damage);
        GameDataProfiles();
        Manager().Load();
        EXPECT_EQ(Data().currentProfileName, L"Ann");
        EXPECT_EQ(Manager().GetCurrentProfile().chapter, 1);
        EXPECT_EQ(Manager().GetCurrentProfile().location, "Bridge");
        Manager().Save(); // the damaged file is kept aside, the live one whole again
        EXPECT_EQ(ReadSaveImage(ReadFile(SettingFile())).read, ProfileListRead::Whole);
    }
}

TEST_F(SaveNotice, AMissingSaveFileWithABackupReadsTheBackup)
{
    WriteFile(Backup(), SaveImage(Player(L"Ann", 3), L"Ann"));
    GameDataProfiles();
    Manager().Load();
    EXPECT_EQ(Data().currentProfileName, L"Ann");
    EXPECT_EQ(Manager().GetCurrentProfile().chapter, 3);
}

// Cut just before its last bytes: the profile's name was read, the current name was not.
TEST_F(SaveNotice, ACutFileKeepsTheCutProfileAndRecoversTheOnlyPlayer)
{
    const std::string whole = SaveImage(Player(L"Ann", 4), L"Ann");
    WriteFile(SettingFile(), whole.substr(0, whole.size() - 8));
    GameDataProfiles();
    Manager().Load();
    EXPECT_EQ(Data().currentProfileName, L"Ann");
    EXPECT_EQ(Manager().GetCurrentProfile().chapter, 4);
    EXPECT_EQ(Manager().GetCurrentProfile().location, "Bridge");
}

TEST_F(SaveNotice, ACutFileTakesTheCutProfileFromTheBackup)
{
    ProfileMap before = Player(L"Ann", 1);
    before[L"Bob"] = Player(L"Bob", 2)[L"Bob"];
    WriteFile(Backup(), SaveImage(before, L"Bob"));
    ProfileMap now = before;
    now[L"Ann"].chapter = 3; // newer, read whole before the cut
    now[L"Bob"].chapter = 4;
    const std::string whole = SaveImage(now, L"Bob");
    WriteFile(SettingFile(), whole.substr(0, whole.size() - 30)); // inside Bob's record
    GameDataProfiles();
    Manager().Load();
    EXPECT_EQ(Data().profiles[L"Ann"].chapter, 3);
    EXPECT_EQ(Data().profiles[L"Bob"].chapter, 2);
    EXPECT_EQ(Data().profiles[L"Bob"].location, "Bridge");
    EXPECT_EQ(Data().currentProfileName, L"Bob");
}

class SaveNoticeRun : public gamescreentest::GameRunTest {};

// The running game over a save file that is a folder: the message dialog names the folder, OK
// closes it and the game goes on.
TEST_F(SaveNoticeRun, TheGameShowsTheMessageDialogOnceAndGoesOn)
{
    const std::filesystem::path setting = m_dir.Path() / "data" / "Quenlith" / "Setting";
    std::filesystem::create_directories(setting / "inside");
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CMessageScreen>()); }, 2000));
    const Core::THolder<CMessageScreen> message = TopAs<CMessageScreen>();
    ASSERT_TRUE(message->GetMessageLabel());
    const std::string text = Core::WideToUtf8(message->GetMessageLabel()->GetText());
    EXPECT_NE(text.find((m_dir.Path() / "data" / "Quenlith").string()), std::string::npos) << text;
    RunFrames(20);
    ASSERT_TRUE(ClickNamed(L"OkButton"));
    ASSERT_TRUE(RunUntil([] { return !TopAs<CMessageScreen>(); }, 200));
    EXPECT_TRUE(RunUntil([] { return TopAs<CMainMenuScreen>() || TopAs<CEditPlayerScreen>(); }, 2000));
    RunFrames(50);
    EXPECT_FALSE(TopAs<CMessageScreen>()); // once
    EXPECT_TRUE(std::filesystem::is_directory(setting / "inside"));
}

} // namespace
