// What the game says at start-up about its save file stays on screen until the player presses OK:
// not on the loading screen, which goes by itself, but on the first screen that stays (the main
// menu, or the name editor at a first start), whether the loading is quick or slow against the
// dialog's own fade. Through the real program over the demo content.
#include "support/RecoveryFixture.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MessageScreen.h"
#include "game/screens/SplashScreen.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace Screens;
using namespace State;

namespace {

enum class SaveFolderState { CutSetting, SettingIsAFolder, CutBackupOnly };

struct NoticeCase {
    const char* what;
    SaveFolderState state;
    float frameSeconds; // a slow machine takes long frames: the loading takes seconds, a fade two frames
    const wchar_t* says;
    bool firstStart; // nothing readable: the name editor follows the loading
};

const NoticeCase kCases[] = {
    {"cut Setting, quick frames", SaveFolderState::CutSetting, 0.01f, L"Your last save could not be read", false},
    {"cut Setting, slow frames", SaveFolderState::CutSetting, 0.25f, L"Your last save could not be read", false},
    {"Setting a folder, quick frames", SaveFolderState::SettingIsAFolder, 0.01f,
     L"Your progress cannot be saved in the folder", true},
    {"Setting a folder, slow frames", SaveFolderState::SettingIsAFolder, 0.25f,
     L"Your progress cannot be saved in the folder", true},
    {"cut backup alone, quick frames", SaveFolderState::CutBackupOnly, 0.01f, L"gone back to the save before it",
     false},
    {"cut backup alone, slow frames", SaveFolderState::CutBackupOnly, 0.25f, L"gone back to the save before it", false},
    {"cut backup alone, usual frames", SaveFolderState::CutBackupOnly, 0.05f, L"gone back to the save before it",
     false},
};

void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.what; }

class NoticeStays : public gamescreentest::GameRunTest, public testing::WithParamInterface<NoticeCase> {
protected:
    void MakeSaveFolder(SaveFolderState state)
    {
        // Cut in the current name: the one player read whole is taken as current, so the menu follows.
        const std::string one = SaveFileImage(Players({L"Ann"}), L"Ann");
        const std::string cut = one.substr(0, one.size() - 2);
        switch (state) {
        case SaveFolderState::CutSetting: m_dir.Write("data/Quenlith/Setting", cut); break;
        case SaveFolderState::SettingIsAFolder: m_dir.Write("data/Quenlith/Setting/inside", "x"); break;
        case SaveFolderState::CutBackupOnly: m_dir.Write("data/Quenlith/Setting.bak", cut); break;
        }
    }
    // Frames for that many seconds of play.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds / GetParam().frameSeconds))); }

    // The loading over and the screen after it settled: no loading screen left, no change running.
    bool LoadingOver()
    {
        return RunUntil(
            [] {
                return Open<CSplashScreen>() == 0 && Open<CLoadingScreen>() == 0 &&
                       TransitionQueue().GetRunningActions().empty();
            },
            4000);
    }
};

TEST_P(NoticeStays, UntilOkOnTheScreenAfterTheLoading)
{
    const NoticeCase& c = GetParam();
    MakeSaveFolder(c.state);
    engine->SetDefaultDelta(c.frameSeconds);
    StartApplication();
    ASSERT_TRUE(LoadingOver());
    RunSeconds(2.0f); // the next screen has long settled
    Settle();

    const Core::THolder<CMessageScreen> message = TopAs<CMessageScreen>();
    ASSERT_TRUE(message) << "no notice on top after the loading";
    EXPECT_EQ(Open<CMessageScreen>(), 1);
    const std::wstring text = message->GetMessageLabel()->GetText();
    EXPECT_NE(text.find(c.says), std::wstring::npos) << Core::WideToUtf8(text);
    const Core::THolder<Core::UI::CScreenBase> under = message->GetSceneOwner();
    if (c.firstStart)
        EXPECT_TRUE(Core::DynamicCast<CEditPlayerScreen>(under));
    else
        EXPECT_TRUE(Core::DynamicCast<CMainMenuScreen>(under));
    // Drawn: in the device's picture, opaque, its text inside the screen.
    EXPECT_TRUE(message->GetScene());
    EXPECT_GT(message->GetAlpha(), 0.99f);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_TRUE(check.CheckTextInside("message", Core::THolder<Core::CComponent>(message->GetMessageLabel())).empty());
    SavePngIfAsked("notice-" + std::to_string(static_cast<int>(c.state)) + "-" +
                   std::to_string(static_cast<int>(c.frameSeconds * 100)));

    ASSERT_TRUE(ClickNamed(L"OkButton"));
    RunSeconds(1.0f);
    EXPECT_EQ(Open<CMessageScreen>(), 0);
    EXPECT_TRUE(under == Top()) << "the screen under the notice is the player's again";
    RunSeconds(2.0f);
    EXPECT_EQ(Open<CMessageScreen>(), 0) << "answered, it does not come back";
    EXPECT_FALSE(CProfileManager::Instance().TakeSaveFailureMessage());
}

INSTANTIATE_TEST_SUITE_P(Starts, NoticeStays, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NoticeCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace

namespace {

class NoticeAcrossAChange : public gamescreentest::GameRunTest {};

// Whatever closes the screen under an unanswered notice, the notice comes back on the next one.
TEST_F(NoticeAcrossAChange, ANoticeClosedWithItsScreenIsShownAgainOnTheNext)
{
    const std::string one = SaveFileImage(Players({L"Ann"}), L"Ann");
    m_dir.Write("data/Quenlith/Setting.bak", one.substr(0, one.size() - 2));
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CMessageScreen>()); }, 2000));
    Settle();
    const Core::THolder<CMessageScreen> first = TopAs<CMessageScreen>();
    const std::wstring text = first->GetMessageLabel()->GetText();
    const Core::THolder<Core::UI::CScreenBase> menu = first->GetSceneOwner();
    ASSERT_TRUE(menu);
    const Core::UI::CScreenBase& owner = *menu;
    ASSERT_TRUE(Core::DynamicCast<CMainMenuScreen>(menu)) << typeid(owner).name();

    ChangeScreen(menu, MainMenuScreenFactory(), CreateFadeEffect(), true);
    RunFrames(2);
    Settle();
    RunFrames(20);
    Settle();
    const Core::THolder<CMessageScreen> again = TopAs<CMessageScreen>();
    ASSERT_TRUE(again) << "the notice did not come back";
    EXPECT_EQ(Open<CMessageScreen>(), 1);
    EXPECT_NE(again->GetSceneOwner(), menu);
    EXPECT_TRUE(Core::DynamicCast<CMainMenuScreen>(again->GetSceneOwner()));
    EXPECT_EQ(again->GetMessageLabel()->GetText(), text);

    ASSERT_TRUE(ClickNamed(L"OkButton"));
    RunFrames(40);
    EXPECT_EQ(Open<CMessageScreen>(), 0);
}

} // namespace
