// Scripted: the real program over the demo content, changing to the cut-scene screen as the main
// menu does. A chapter title and its pauses, the opening skipped comic by comic, the last cut scene
// into the credits and a new main menu, an unknown name, the screen's loops and buttons, and the cut
// scene that Play and the game screen lead to.
#include "support/GameRunKit.h"
#include "core2/GameSound.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/NextScreens.h"
#include <filesystem>

using namespace Screens;
using namespace State;

namespace {

using namespace gamescreentest;
using Core::THolder;

// Runs the whole program in simulated frames and follows cut scenes from their start to the screen
// they lead to. StartPlayer brings up the title with a selected profile, ChangeTo names a cut
// scene and opens its screen, and the tests then click or wait until a condition holds. Times are
// checked as frame counts at 20 frames a second. The cut-scene name, the credits flag and the
// sound layer outlast a single test, so SetUp and TearDown put them back.
class CutSceneRunTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        // An earlier run's end shut the sound down, or a playback test left its recording layer.
        Core::GetGameSound().Restart(platform::CreateMixerSoundLayer());
    }
    void TearDown() override
    {
        GameRunTest::TearDown();
        // Cleared after the base has finished, so that a name left by this run does not choose the
        // next test's cut scene.
        CurrentCutSceneName().clear();
        CreditsAfterGameEnd() = false;
    }

    // A player who has seen the room's opening dialog, on the title.
    void StartPlayer()
    {
        // The program has to be running before a profile is created and selected, and Profile() is
        // changed only once the selection is made.
        StartProgram();
        CProfileManager::Instance().CreateProfile(L"Player", false);
        CProfileManager::Instance().SelectProfile(L"Player", false);
        // With no dialog pending, the room does not open with one.
        Profile().pendingDialogId.clear();
        Profile().location = "ProfessorsRoom";
    }

    // As the main menu changes to a cut scene; the screen once its transition is over.
    THolder<CCutSceneScreen> ChangeTo(const std::string& name)
    {
        // The name travels through a global, so it must be set before the change creates the
        // screen that reads it.
        CurrentCutSceneName() = name;
        ChangeScreen(Top(), CutSceneScreenFactory(), CreateFadeEffect(), true);
        const THolder<CCutSceneScreen> screen = RunUntilTop<CCutSceneScreen>();
        // Waits out the fade, so that later clicks and frame counts start on a settled screen.
        Settle();
        return screen;
    }

    int FramesUntil(const std::function<bool()>& done, int limit = 400)
    {
        const int before = engine->FramesRun();
        // If the condition never comes true, the limit ends the wait, and the large count then
        // fails the caller's range check.
        RunUntil(done, limit);
        return engine->FramesRun() - before;
    }
    // A screen change counts as under way while the transition queue has a running action.
    static bool Leaving() { return !TransitionQueue().GetRunningActions().empty(); }
    THolder<CGameScreen> GameWithScene()
    {
        // The game screen being on top is not enough; this also waits for its player. If the wait
        // runs out, the caller may get an empty holder.
        RunUntil([] {
            auto game = TopAs<CGameScreen>();
            return game && game->GetPlayer();
        });
        return TopAs<CGameScreen>();
    }
    static bool Playing(const std::string& sound)
    {
        // One sound can occupy several channels, and a single unfinished one is enough. A sound
        // that has no channel counts as not playing.
        for (int channel : Core::GetGameSound().GetChannels(sound))
            if (!Core::GetGameSound().IsChannelFinished(channel)) return true;
        return false;
    }
};

TEST_F(CutSceneRunTest, AChapterTitleEndsAfterFiveSecondsAndTheGameComesTwoSecondsLater)
{
    StartPlayer();
    const THolder<CCutSceneScreen> screen = ChangeTo("CutScene1");
    ASSERT_TRUE(screen && screen->GetCutScene());
    const THolder<CCutScene> cut = screen->GetCutScene();
    ASSERT_TRUE(cut->GetCurrentComic());
    EXPECT_EQ(cut->GetCurrentComic()->GetName(), L"Comix1_outro");
    // 5 s at 20 frames a second is 100 frames, with two frames of slack.
    EXPECT_NEAR(FramesUntil([&] { return !cut->GetCurrentComic(); }), 100, 2) << "5 s";
    // Counted from the end of the comic: the screen stays for 2 s, or 40 frames, before the change
    // to the game begins.
    EXPECT_NEAR(FramesUntil([] { return Leaving(); }), 40, 1) << "2 s";
    EXPECT_TRUE(GameWithScene());
}

TEST_F(CutSceneRunTest, TheOpeningSkippedThreeTimesReachesTheGameWithoutThePause)
{
    StartPlayer();
    const THolder<CCutSceneScreen> screen = ChangeTo("CutScene0001");
    ASSERT_TRUE(screen && screen->GetCutScene());
    const THolder<CCutScene> cut = screen->GetCutScene();
    const wchar_t* comics[] = {L"Comix1", L"Comix2", L"Comix21_outro"};
    for (const wchar_t* comic : comics) {
        ASSERT_TRUE(cut->GetCurrentComic());
        EXPECT_EQ(cut->GetCurrentComic()->GetName(), comic);
        // Checked before each click, so an early change after the first or second skip would be
        // caught.
        EXPECT_FALSE(Leaving());
        ClickAt(kSkipX, kSkipY);
    }
    // No frames are waited for here, so the 2 s pause seen after a title that runs out would make
    // this fail.
    EXPECT_TRUE(Leaving()) << "the last skip ends the cut scene at once";
    EXPECT_TRUE(GameWithScene());
}

TEST_F(CutSceneRunTest, TheSkipButtonsFadeInBesideEachOtherOverTwoSeconds)
{
    StartPlayer();
    CurrentCutSceneName() = "CutScene0001";
    // ChangeTo is not used because it waits for the transition to settle, and the buttons have to
    // be seen at alpha 0 first.
    ChangeScreen(Top(), CutSceneScreenFactory(), CreateFadeEffect(), true);
    const THolder<CCutSceneScreen> screen = RunUntilTop<CCutSceneScreen>();
    ASSERT_TRUE(screen);
    const THolder<Core::UI::CButton> buttons[] = {screen->GetNextPageButton(), screen->GetSkipButton()};
    const float xs[] = {912.0f, 982.0f};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(buttons[i]);
        EXPECT_EQ(buttons[i]->GetAlpha(), 0.0f);
        EXPECT_EQ(buttons[i]->GetPosition().x, xs[i]);
        EXPECT_EQ(buttons[i]->GetPosition().y, 24.0f);
        // At least the usual buttons' layer; higher over a comic that draws above it (the title
        // cards, checked in the visible-play routes).
        EXPECT_GE(buttons[i]->GetLayer(), 1000);
    }
    Settle();
    // About halfway through the fade, so the alpha must lie strictly between 0 and 1.
    RunFrames(20);
    EXPECT_GT(buttons[0]->GetAlpha(), 0.0f);
    EXPECT_LT(buttons[0]->GetAlpha(), 1.0f);
    EXPECT_EQ(buttons[0]->GetAlpha(), buttons[1]->GetAlpha()) << "side by side";
    // Together 41 frames, one more than the 40 that make up 2 s.
    RunFrames(21);
    EXPECT_EQ(buttons[0]->GetAlpha(), 1.0f);
    EXPECT_EQ(buttons[1]->GetAlpha(), 1.0f);
}

TEST_F(CutSceneRunTest, TheLastCutSceneFinishesTheGameAndTheCreditsLeadToANewMainMenu)
{
    StartPlayer();
    const THolder<CCutSceneScreen> screen = ChangeTo("CutScene0607");
    ASSERT_TRUE(screen && screen->GetCutScene());
    const THolder<CMainMenuScreen> oldTitle = TopAs<CMainMenuScreen>();
    ClickAt(kSkipX, kSkipY);
    const THolder<CCreditsScreen> credits = RunUntilTop<CCreditsScreen>();
    ASSERT_TRUE(credits);
    // The flag and the completed count are set by the end of this cut scene, before the credits
    // are clicked away.
    EXPECT_TRUE(CreditsAfterGameEnd());
    EXPECT_EQ(Profile().gameCompleted, 1);
    Settle();
    ClickAt(512, 384);
    EXPECT_TRUE(RunUntilTop<CMainMenuScreen>());
    // The old screens are gone and the new title stands alone, so repeated endings do not pile
    // screens up.
    EXPECT_EQ(Core::UI::CScreenManager::Instance().GetScreens().size(), 1u);
}

TEST_F(CutSceneRunTest, AnUnknownCutSceneLeadsToTheGame)
{
    StartPlayer();
    const THolder<CCutSceneScreen> screen = ChangeTo("CutScene0999");
    ASSERT_TRUE(screen);
    // The screen opens even for an unknown name, but holds no cut scene; it logs the name and
    // moves on to the game.
    EXPECT_FALSE(screen->GetCutScene());
    EXPECT_TRUE(GameWithScene());
    EXPECT_TRUE(Logged("Cut scene 'CutScene0999' is not known"));
}

TEST_F(CutSceneRunTest, TheScreensLoopsPlayWithItsCutSceneAndStopWithIt)
{
    const std::string tones[] = {"ambient/154", "ambient/171", "ambient/159_a", "ambient/157_2",
                                 "The fireplace crackling"};
    // A missing demo sound fails here under its own name, rather than later as a loop that seems
    // not to play.
    for (const std::string& tone : tones)
        EXPECT_TRUE(std::filesystem::exists(testsupport::kDemoContent + "/Sounds/" + tone + ".ogg")) << tone;

    StartPlayer();
    ASSERT_TRUE(ChangeTo("CutScene0302"));
    EXPECT_TRUE(Playing("ambient/157_2"));
    EXPECT_TRUE(Playing("The fireplace crackling"));
    // This sound exists in the content but does not belong to the cut scene, so it must stay
    // silent.
    EXPECT_FALSE(Playing("ambient/159_a"));
    ClickAt(kSkipX, kSkipY);
    ClickAt(kSkipX, kSkipY);
    ASSERT_TRUE(GameWithScene());
    // 45 frames are 2.25 s, just past the fade-out.
    RunFrames(45); // the 2.0 s fade-out
    EXPECT_FALSE(Playing("ambient/157_2"));
    EXPECT_FALSE(Playing("The fireplace crackling"));
}

TEST_F(CutSceneRunTest, PlayShowsTheRoomsOpeningCutSceneOnceAndTheGameScreenLeadsToCutScenes)
{
    StartPlayer();
    ClickAt(kPlayX, kPlayY);
    ASSERT_TRUE(RunUntilTop<CCutSceneScreen>());
    EXPECT_EQ(CurrentCutSceneName(), "CutScene0001");
    // The visit is recorded when the cut scene is opened, and it is what the second Play depends
    // on.
    EXPECT_EQ(Profile().scenes["ProfessorsRoom_0"].visited, 1);
    SkipCutScenes();
    THolder<CGameScreen> room = GameWithScene();
    ASSERT_TRUE(room);

    // A cut-scene name given as a location leads to the cut-scene screen instead of a room.
    room->ChangeLocation("CutScene2", true);
    const THolder<CCutSceneScreen> title = RunUntilTop<CCutSceneScreen>();
    ASSERT_TRUE(title && title->GetCutScene());
    EXPECT_EQ(title->GetCutScene()->GetCurrentComic()->GetName(), L"Comix2_outro");
    SkipCutScenes();
    room = GameWithScene();
    ASSERT_TRUE(room);

    ChangeScreen(THolder<Core::UI::CScreenBase>(room), MainMenuScreenFactory(), CreateFadeEffect(), true);
    ASSERT_TRUE(RunUntilTop<CMainMenuScreen>());
    // The title has to settle before Play is clicked again.
    Settle();
    ClickAt(kPlayX, kPlayY);
    // Waits for either screen, so a cut scene shown again ends the wait and fails the next check
    // at once.
    RunUntil([] { return TopAs<CCutSceneScreen>() || TopAs<CGameScreen>(); });
    EXPECT_TRUE(TopAs<CGameScreen>()) << "straight into the game the second time";
}

} // namespace
