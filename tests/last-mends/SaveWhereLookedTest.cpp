// The program saves only where a later start looks. A save folder that cannot be made (the data
// folder under a plain file, or a plain file where the game's folder belongs) leaves nothing in
// the working folder, neither the save file nor the lock: the run saves nothing and the player is
// told so on the menu. A quit whose save failed ends with a failure status, one that saved with 0.
// Tests run as root, whom a folder's mode does not stop: a plain file stands in the way instead.
#include "support/RecoveryFixture.h"
#include "app/ProgramEntry.h"
#include "game/screens/MessageScreen.h"
#include "support/GameRunKit.h"
#include "support/SaveNoticeRun.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>

using namespace Screens;
using namespace State;

namespace {

const wchar_t* const kCannotBeSaved = L"Your progress cannot be saved in the folder";

class ChangedFolder {
public:
    explicit ChangedFolder(const std::filesystem::path& folder) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ChangedFolder() { std::filesystem::current_path(m_old); }

private:
    std::filesystem::path m_old;
};

class SaveWhereLooked : public gamescreentest::SaveNoticeRunTest {
protected:
    // The text of the message on top at each shown frame, the last one kept.
    void WatchMessages(std::wstring& shown)
    {
        engine->SetShownObserver([&shown] {
            if (const Core::THolder<CMessageScreen> message = TopAs<CMessageScreen>())
                shown = message->GetMessageLabel()->GetText();
        });
    }
};

struct MissingFolderCase {
    const char* what;
    const char* plainFile; // inside the test's folder
    const char* dataHome;  // $XDG_DATA_HOME, inside the test's folder
};

const MissingFolderCase kMissingFolders[] = {
    {"the data folder lies under a plain file", "a-file", "a-file/data"},
    {"a plain file stands where the game's folder belongs", "data/Quenlith", "data"},
};

class SaveFolderMissing : public SaveWhereLooked, public testing::WithParamInterface<MissingFolderCase> {};

TEST_P(SaveFolderMissing, NothingLandsInTheWorkingFolderAndThePlayerIsTold)
{
    const MissingFolderCase& c = GetParam();
    m_dir.Write(c.plainFile, "x");
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", m_dir.Str() + "/" + c.dataHome);
    const std::filesystem::path work = m_dir.Path() / "work";
    std::filesystem::create_directories(work);
    std::wstring shown;
    WatchMessages(shown);
    engine->SetFrameLimit(400);
    {
        ChangedFolder cwd(work);
        EXPECT_EQ(RunProgram(nullptr), 0); // nothing was tried at the quit: the player knew
    }
    // The log is the working folder's; the save file, its backup and the lock belong elsewhere.
    for (const auto& entry : std::filesystem::directory_iterator(work))
        EXPECT_EQ(entry.path().filename(), "Game.log") << "went to the working folder";
    EXPECT_NE(shown.find(kCannotBeSaved), std::wstring::npos) << Core::WideToUtf8(shown);
    // The folder named is the one the game looks in, not the working folder.
    const std::string wanted = m_dir.Str() + "/" + c.dataHome + "/Quenlith";
    EXPECT_NE(Core::WideToUtf8(shown).find(wanted), std::string::npos) << Core::WideToUtf8(shown);
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveFolderMissing, testing::ValuesIn(kMissingFolders),
                         [](const testing::TestParamInfo<MissingFolderCase>& info) {
                             return std::string(info.index == 0 ? "DataUnderAFile" : "GameFolderIsAFile");
                         });

struct QuitCase {
    const char* what;
    bool blockTheSaveFile; // a folder with something in it takes the save file's place mid-run
    int status;
};

const QuitCase kQuits[] = {
    {"the quit's save failed", true, 1},
    {"the quit saved", false, 0},
};

class QuitStatus : public SaveWhereLooked, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitStatus, AFailedSaveAtTheQuitEndsWithAFailure)
{
    const QuitCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const std::filesystem::path setting = m_dir.Path() / "data" / "Quenlith" / "Setting";
    int frames = 0;
    engine->SetShownObserver([&] {
        // Once the save file was read (a first start: none), before the quit.
        if (++frames == 20 && c.blockTheSaveFile) std::filesystem::create_directories(setting / "inside");
    });
    engine->SetFrameLimit(60);
    testing::internal::CaptureStderr();
    const int code = RunProgram((m_dir.Str() + "/lock").c_str());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.status) << said;
    EXPECT_EQ(std::filesystem::is_regular_file(setting), !c.blockTheSaveFile);
    if (c.blockTheSaveFile) EXPECT_NE(said.find("the game could not be saved"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Quits, QuitStatus, testing::ValuesIn(kQuits),
                         [](const testing::TestParamInfo<QuitCase>& info) {
                             return std::string(info.param.blockTheSaveFile ? "SaveFailed" : "Saved");
                         });

} // namespace
