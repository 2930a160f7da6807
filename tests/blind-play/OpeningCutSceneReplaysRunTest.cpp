// A new player who closes the game while the story's opening plays sees it again on the next
// start; one who watched it through (or skipped it) goes straight into the room.
#include "app/Application.h"
#include "core2/TextTable.h"
#include "game/screens/ConfirmScreen.h"
#include "support/GameRunKit.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace {

using Core::THolder;

class OpeningCutSceneReplaysRunTest : public gamescreentest::GameRunTest {
protected:
    // The window closed and the question answered Yes, as a player quits.
    void QuitThroughTheWindow()
    {
        EXPECT_FALSE(engine->SimulateExitRequest());
        RunFrames(2);
        const THolder<CConfirmScreen> question =
            Core::DynamicCast<CConfirmScreen>(Application::Instance().GetExitConfirm());
        ASSERT_TRUE(question);
        ASSERT_TRUE(ClickNamed(L"YesButton"));
        ASSERT_TRUE(RunUntil([] { return Core::UI::CScreenManager::Instance().IsEmpty(); }, 40));
    }
    // The program ended as the entry point ends it and started again over the same save folder.
    void Restart()
    {
        Application::Instance().Shutdown();
        m_started = false;
        State::CGameData::Instance() = State::CGameData{};
        Core::GetTextTable().Clear();
        CurrentCutSceneName().clear();
        StartEngine(testsupport::kDemoContent);
        StartProgram();
    }
    // Play on the title; true when the opening cut scene comes rather than the room.
    bool PlayShowsTheOpening()
    {
        ClickAt(kPlayX, kPlayY);
        RunUntil([] { return TopAs<CCutSceneScreen>() || TopAs<CGameScreen>(); });
        return bool(TopAs<CCutSceneScreen>());
    }
};

TEST_F(OpeningCutSceneReplaysRunTest, ClosedWhileItPlaysItPlaysAgainOnTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(PlayShowsTheOpening());
    RunFrames(40); // a couple of seconds into the first page
    ASSERT_NO_FATAL_FAILURE(QuitThroughTheWindow());

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(PlayShowsTheOpening()) << "the opening was counted as seen though it was cut short";
}

TEST_F(OpeningCutSceneReplaysRunTest, SkippedThroughItDoesNotComeAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(PlayShowsTheOpening());
    SkipCutScenes();
    ASSERT_TRUE(RunUntilTop<CGameScreen>());
    ASSERT_NO_FATAL_FAILURE(QuitThroughTheWindow());

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_FALSE(PlayShowsTheOpening()) << "the opening came again after it was skipped through";
}

} // namespace
