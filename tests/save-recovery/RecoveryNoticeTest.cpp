// The player hears about a save that could not be read once, in the game's message dialog, in
// words: what was kept, and the player they were stays current. A backup that cannot be written
// lets saving go on and is told once.
#include "support/RecoveryFixture.h"
#include "core2/Label.h"
#include "game/screens/MessageScreen.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"
#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

namespace {

class RecoveryNoticeRun : public gamescreentest::GameRunTest {};

TEST_F(RecoveryNoticeRun, ACutSaveIsToldOnceInTheMessageDialogAndThePlayerStaysCurrent)
{
    const std::filesystem::path folder = m_dir.Path() / "data" / "Quenlith";
    const std::string whole = SaveFileImage(Players({L"Ann", L"Bob"}), L"Bob");
    const std::string newer = SaveFileImage(Players({L"Ann", L"Bob", L"Cid"}), L"Bob");
    m_dir.Write("data/Quenlith/Setting.bak", whole);
    m_dir.Write("data/Quenlith/Setting", newer.substr(0, newer.size() * 9 / 10));
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CMessageScreen>()); }, 2000));
    Settle();
    RunFrames(20);
    const Core::THolder<CMessageScreen> message = TopAs<CMessageScreen>();
    ASSERT_TRUE(message);
    const std::wstring text = message->GetMessageLabel()->GetText();
    EXPECT_NE(text.find(L"Your last save could not be read"), std::wstring::npos) << Core::WideToUtf8(text);
    EXPECT_NE(text.find(L"Players kept: Ann, Bob"), std::wstring::npos) << Core::WideToUtf8(text);
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Bob");
    SavePngIfAsked("save-recovered");
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_TRUE(check.CheckTextInside("message", Core::THolder<Core::CComponent>(message->GetMessageLabel())).empty());

    // Answered, it does not come back.
    ASSERT_TRUE(ClickNamed(L"OkButton"));
    RunFrames(40);
    EXPECT_FALSE(TopAs<CMessageScreen>());
    EXPECT_TRUE(std::filesystem::exists(folder / "Setting"));
}

class BackupNotice : public RecoveryTest {};

TEST_F(BackupNotice, ABackupThatCannotBeWrittenLetsSavingGoOnAndIsToldOnce)
{
    std::filesystem::create_directories(Backup() / "inside");
    Manager().Load();
    EXPECT_FALSE(Manager().TakeSaveFailureMessage());
    Data().profiles = Players({L"Ann"});
    Data().currentProfileName = L"Ann";
    for (int chapter = 2; chapter < 5; ++chapter) {
        Manager().GetCurrentProfile().chapter = chapter;
        Manager().Save();
        EXPECT_EQ(ReadSaveImage(ReadFile(SettingFile())).profiles[L"Ann"].chapter, chapter);
    }
    const std::optional<std::wstring> text = Manager().TakeSaveFailureMessage();
    ASSERT_TRUE(text);
    EXPECT_NE(Core::WideToUtf8(*text).find(SaveFolder().string()), std::string::npos) << Core::WideToUtf8(*text);
    Manager().Save();
    EXPECT_FALSE(Manager().TakeSaveFailureMessage());
    EXPECT_TRUE(std::filesystem::is_directory(Backup() / "inside"));
}

// The case: no save file, a backup cut short after most of its players. They are all
// kept, the damaged backup is set aside before it is replaced, and the player is told.
TEST_F(BackupNotice, ACutBackupWithoutItsSaveFileKeepsItsPlayersAndACopy)
{
    ProfileMap many;
    for (int i = 0; i < 22; ++i) {
        const std::wstring name = L"Player" + std::to_wstring(i);
        ProfileRecord& p = many[name];
        p.displayName = name;
        p.chapter = i % 7;
    }
    const std::string whole = SaveFileImage(many, L"Player3");
    const std::string cut = whole.substr(0, whole.size() - 40);
    WriteFile(Backup(), cut);
    Manager().Load();
    ASSERT_TRUE(Manager().TakeSaveFailureMessage());
    for (int save = 0; save < 3; ++save) {
        Manager().GetCurrentProfile().chapter = save;
        Manager().Save();
    }
    const auto saved = ReadSaveImage(ReadFile(SettingFile()));
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(saved.profiles.contains(L"Player" + std::to_wstring(i))) << i;
    EXPECT_EQ(ReadFile(Backup().string() + ".bad"), cut);
}

} // namespace
