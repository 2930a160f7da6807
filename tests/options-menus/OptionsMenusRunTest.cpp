// Scripted: the real program over the demo content. The options from the title (a volume moved, a
// switch toggled and kept in the saved profile, the credits and back), the pause screen of a lost
// focus, and the in-game menu from the game screen's menu button.
#include "support/GameRunKit.h"
#include "core2/GameSound.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/scene/MusicPlayer.h"
#include "game/screens/OptionsScreen.h"
#include <algorithm>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using namespace gamescreentest;
using Core::THolder;

class OptionsMenusRunTest : public GameRunTest {
protected:
    // The slider's thumb dragged to the far end of its track.
    void DragToEnd(const THolder<Core::UI::CSlider>& slider)
    {
        const Core::Vector2 from = slider->GetThumb()->LocalToWorld({0, 0});
        const Core::Vector2 to = slider->LocalToWorld({slider->GetTrackEnd() + 40, 0});
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i)
            Pointer(from.x + (to.x - from.x) * i / 4, from.y, 1);
        Pointer(to.x, to.y, 2, false, true);
    }
    static bool EventsShow(const std::vector<std::string>& events, const char* first, const char* then)
    {
        const auto a = std::find(events.begin(), events.end(), first);
        return a != events.end() && std::find(a, events.end(), then) != events.end();
    }
};

TEST_F(OptionsMenusRunTest, OptionsFromTheTitleMoveAVolumeKeepASwitchAndShowTheCredits)
{
    StartProgram();
    Profile().musicVolume = 50;
    ASSERT_TRUE(ClickNamed(L"ButtonOption"));
    const THolder<COptionsScreen> options = WaitFor<COptionsScreen>();
    ASSERT_TRUE(options);
    const THolder<Core::UI::CSlider> music = options->Options().Slider(L"MusicVolume");
    EXPECT_NEAR(music->GetValue(), 55.5556f, 1e-3);
    DragToEnd(music);
    EXPECT_EQ(music->GetValue(), 100.0f);
    EXPECT_EQ(Profile().musicVolume, 90.0f);
    EXPECT_EQ(Core::GetGameSound().GetGroupVolume(Core::CGameSound::MusicGroup), 90);

    const bool tutorials = Profile().showTutorials != 0;
    ASSERT_TRUE(ClickNamed(L"ShowTutorial"));
    EXPECT_EQ(Profile().showTutorials != 0, !tutorials);

    ASSERT_TRUE(ClickNamed(L"CreditsButton"));
    const THolder<CCreditsScreen> credits = RunUntilTop<CCreditsScreen>();
    ASSERT_TRUE(credits);
    EXPECT_FALSE(options->IsEnabled());
    RunFrames(20); // scrolling
    Click(512, 384);
    RunUntil([] { return !TopAs<CCreditsScreen>(); }, 12); // 0.5 s
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(options));
    EXPECT_TRUE(options->IsEnabled());
    EXPECT_EQ(music->GetValue(), 100.0f);

    ASSERT_TRUE(ClickNamed(L"OkButton"));
    ASSERT_TRUE(WaitFor<CMainMenuScreen>());
    // The options reach the save file with the profiles.
    CProfileManager::Instance().Save();
    Profile().musicVolume = 0;
    Profile().showTutorials = tutorials ? 1 : 0;
    CProfileManager::Instance().Load();
    EXPECT_EQ(Profile().musicVolume, 90.0f);
    EXPECT_EQ(Profile().showTutorials != 0, !tutorials);
}

TEST_F(OptionsMenusRunTest, AFocusLossShowsThePauseOverEverythingUntilTheFocusReturns)
{
    StartProgram();
    engine->ClearRecord();
    Application::Instance().OnFocusLost();
    const THolder<CPauseScreen> pause = TopAs<CPauseScreen>();
    ASSERT_TRUE(pause);
    RunFrames(1); // drawn by the frame after the loss, not inside it
    EXPECT_TRUE(EventsShow(engine->Events(), "BeginScene 0", "EndScene"));
    RunFrames(9);
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(pause)); // the game stands still
    Application::Instance().OnFocusGained();
    RunFrames(7); // the frame of the return, 0.2 s of fade, and the close
    EXPECT_FALSE(TopAs<CPauseScreen>());
    EXPECT_TRUE(TopAs<CMainMenuScreen>());
}

TEST_F(OptionsMenusRunTest, TheGameScreensMenuResumesThenLeavesForTheMainMenu)
{
    StartProgram();
    CProfileManager::Instance().CreateProfile(L"Player", false);
    CProfileManager::Instance().SelectProfile(L"Player", false);
    Profile().pendingDialogId.clear();
    Profile().location = "ProfessorsRoom";
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);

    ClickAt(room->HudPart(L"MenuButton")->LocalToWorld({0, 0}));
    THolder<CMenuScreen> menu = WaitFor<CMenuScreen>();
    ASSERT_TRUE(menu);
    const bool cursor = Profile().customCursor != 0;
    ASSERT_TRUE(ClickNamed(L"CustomCursor"));
    EXPECT_EQ(Profile().customCursor != 0, !cursor);
    ASSERT_TRUE(ClickNamed(L"ResumeButton"));
    RunUntil([&] { return !room->GetMenu(); }); // a button answers once its release has played
    Settle();
    EXPECT_FALSE(room->GetMenu());
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(room));

    ClickAt(room->HudPart(L"MenuButton")->LocalToWorld({0, 0}));
    menu = WaitFor<CMenuScreen>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ClickNamed(L"ExitButton"));
    EXPECT_TRUE(WaitFor<CMainMenuScreen>());
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 4);
}

} // namespace
