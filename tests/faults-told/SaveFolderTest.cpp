// A save folder the game cannot write at start-up (no single-instance lock can be made in it, as
// in a read-only folder) turns saving off for the run, and the player is told so on the first
// screen that stays, as of any save that cannot be made, until OK; nothing is written. Tests run
// as root, whom a folder's mode does not stop: the lock's folder is put under a plain file.
#include "support/RecoveryFixture.h"
#include "app/ProgramEntry.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MessageScreen.h"
#include "game/screens/SplashScreen.h"
#include "support/GameRunKit.h"
#include "support/SaveNoticeRun.h"
#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

namespace {

const wchar_t* const kSaveFolderSays = L"Your progress cannot be saved in the folder";

class SaveFolder : public gamescreentest::SaveNoticeRunTest {
protected:
    std::filesystem::path SettingFile() const { return m_dir.Path() / "data" / "Quenlith" / "Setting"; }
    std::string ReadSetting() const
    {
        std::ifstream in(SettingFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A player "Ann" saved before: the main menu follows the loading.
    std::string WriteOnePlayer()
    {
        const std::string image = SaveFileImage(Players({L"Ann"}), L"Ann");
        m_dir.Write("data/Quenlith/Setting", image);
        return image;
    }
};

// The program as it starts, with a lock that cannot be made: the notice on the menu, still there
// when the run ends (nobody pressed OK), and the save file as it was.
TEST_F(SaveFolder, NoLockIsToldOnTheMenuAndNothingIsWritten)
{
    const std::string before = WriteOnePlayer();
    const std::filesystem::path file = m_dir.Write("a-file", "x");
    std::wstring shown;
    bool overTheMenu = false;
    engine->SetShownObserver([&] {
        const Core::THolder<CMessageScreen> message = TopAs<CMessageScreen>();
        shown = message ? message->GetMessageLabel()->GetText() : std::wstring();
        overTheMenu = message && Core::DynamicCast<CMainMenuScreen>(message->GetSceneOwner());
    });
    engine->SetFrameLimit(400);
    EXPECT_EQ(RunProgram((file / "lock").string().c_str()), 0);
    EXPECT_NE(shown.find(kSaveFolderSays), std::wstring::npos) << "at the end of the run: " << Core::WideToUtf8(shown);
    EXPECT_TRUE(overTheMenu);
    EXPECT_EQ(ReadSetting(), before);
}

struct SaveFolderStartCase {
    const char* what;
    bool playerSaved; // else a first start: the name editor follows the loading
};

const SaveFolderStartCase kSaveFolderStarts[] = {{"a player saved before", true}, {"a first start", false}};

class SaveFolderStarts : public SaveFolder, public testing::WithParamInterface<SaveFolderStartCase> {};

TEST_P(SaveFolderStarts, TheNoticeStaysUntilOkAndSavingStaysOff)
{
    const SaveFolderStartCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const std::string before = c.playerSaved ? WriteOnePlayer() : std::string();
    CProfileManager::Instance().SetSavingOffAndTell("no single-instance lock at '/x/Quenlith.lock': Permission denied");
    StartApplication();
    ASSERT_TRUE(RunUntil(
        [] {
            return Open<CSplashScreen>() == 0 && Open<CLoadingScreen>() == 0 &&
                   TransitionQueue().GetRunningActions().empty();
        },
        4000));
    RunFrames(40);
    Settle();
    const Core::THolder<CMessageScreen> message = TopAs<CMessageScreen>();
    ASSERT_TRUE(message) << "no notice on top after the loading";
    EXPECT_EQ(Open<CMessageScreen>(), 1);
    EXPECT_NE(message->GetMessageLabel()->GetText().find(kSaveFolderSays), std::wstring::npos);
    const Core::THolder<Core::UI::CScreenBase> under = message->GetSceneOwner();
    if (c.playerSaved)
        EXPECT_TRUE(Core::DynamicCast<CMainMenuScreen>(under));
    else
        EXPECT_TRUE(Core::DynamicCast<CEditPlayerScreen>(under));
    SavePngIfAsked(std::string("save-folder-") + (c.playerSaved ? "menu" : "editor"));

    ASSERT_TRUE(ClickNamed(L"OkButton"));
    RunFrames(40);
    EXPECT_EQ(Open<CMessageScreen>(), 0);
    EXPECT_TRUE(under == Top());
    CProfileManager::Instance().Save();
    RunFrames(40);
    EXPECT_EQ(Open<CMessageScreen>(), 0) << "told once";
    EXPECT_EQ(ReadSetting(), before);
    EXPECT_EQ(std::filesystem::exists(SettingFile()), c.playerSaved);
}

INSTANTIATE_TEST_SUITE_P(Starts, SaveFolderStarts, testing::ValuesIn(kSaveFolderStarts),
                         [](const testing::TestParamInfo<SaveFolderStartCase>& info) {
                             return std::string(info.param.playerSaved ? "PlayerSaved" : "FirstStart");
                         });

} // namespace
