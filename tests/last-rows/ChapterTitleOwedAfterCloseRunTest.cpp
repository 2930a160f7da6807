// Every chapter change, the program ended (as a window closed from outside ends it) anywhere from the
// chapter's last action to the end of the cut scene it leads to, the title comic on show among those
// moments: the next Play plays that cut scene from its first comic, then the next chapter's room;
// once it has played to its end, a later Play goes to the room.
#include "support/ChapterEnd.h"
#include "support/GameRunKit.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using Screens::CCutScene;
using Screens::CCutSceneScreen;
using Screens::CGameScreen;

using testsupport::ChapterEnd;

const ChapterEnd kEnds[] = {
    {"Prologue", "ProfessorsRoom", 0, "it_door_1", "ControlRoom", "CutScene1"},
    {"Chapter1", "BoilerRoom", 1, "it_valve_wrench", "ThirdClassGeneralRoom", "CutScene2"},
    {"Chapter2", "ThirdClassCabin", 2, "it_trunk_crowbar", "FirstClassStaircase", "CutScene3"},
    {"Chapter3", "WheelhouseBridge", 3, "it_hatch_lantern", "ForecastleWellDeck", "CutScene0302"},
    {"Chapter4", "MailRoom", 4, "it_mailslot_mailslotkey", "FirstClassParlorSuite", "CutScene0403"},
    {"Chapter5", "Steambaths", 5, "it_cabinet_steambathskey", "SmokeRoom", "CutScene0505"},
};

// Where the program is when it ends.
enum class Moment {
    LastAction,  // a frame after the chapter's last action
    ComicComing, // the next chapter begun, the screen still changing to its cut scene
    FirstComic,  // the cut scene's first comic on show
    Title,       // the chapter's title, the cut scene's last comic, on show
    TitleStands, // the title played out, standing through the pause and the fade into the room
};

struct Close {
    const char* name;
    Moment moment;
};

const Close kCloses[] = {
    {"LastAction", Moment::LastAction}, {"ComicComing", Moment::ComicComing}, {"FirstComic", Moment::FirstComic},
    {"Title", Moment::Title},           {"TitleStands", Moment::TitleStands},
};

class ChapterTitleOwedAfterClose : public gamescreentest::GameRunTest,
                                   public testing::WithParamInterface<std::tuple<ChapterEnd, Close>> {
protected:
    const ChapterEnd& End() const { return std::get<0>(GetParam()); }

    static Core::THolder<CCutScene> PlayingCutScene()
    {
        const auto screen = TopAs<CCutSceneScreen>();
        return screen ? screen->GetCutScene() : nullptr;
    }
    static bool OnItsFirstComic(CCutScene& cutScene)
    {
        for (const auto& [name, comic] : cutScene.GetComics())
            if (comic) return comic == cutScene.GetCurrentComic();
        return false;
    }
    static bool OnItsTitle(CCutScene& cutScene)
    {
        const auto comic = cutScene.GetCurrentComic();
        return comic && comic->GetPages().empty() && comic->GetPlaces().empty() &&
               comic == std::prev(cutScene.GetComics().end())->second;
    }

    // The chapter's last room, its last action taken, run to the moment.
    void RunTo(Moment moment)
    {
        const Core::THolder<CGameScreen> room = PlayRoom(End().lastRoom, End().chapter);
        ASSERT_TRUE(room);
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(End().lastEvent));
        RunFrames(1);
        if (moment == Moment::LastAction) return;
        ASSERT_TRUE(RunUntil([&] { return Profile().chapter == End().chapter + 1; }));
        ASSERT_FALSE(TopAs<CCutSceneScreen>());
        if (moment == Moment::ComicComing) return;
        ASSERT_TRUE(RunUntilTop<CCutSceneScreen>());
        Settle();
        RunFrames(10);
        if (moment == Moment::FirstComic) return;
        // Earlier comics skipped, the title itself left to play.
        for (int i = 0; i < 10 && PlayingCutScene() && !OnItsTitle(*PlayingCutScene()); ++i) {
            ClickAt(kSkipX, kSkipY);
            RunFrames(10);
        }
        ASSERT_TRUE(PlayingCutScene() && OnItsTitle(*PlayingCutScene())) << "no title comic on show";
        if (moment == Moment::Title) return;
        const Core::THolder<CCutScene> cutScene = PlayingCutScene();
        ASSERT_TRUE(RunUntil([&] { return cutScene->IsFinished(); }, 1200)) << "the title never ended";
        ASSERT_FALSE(TopAs<CGameScreen>() && TopAs<CGameScreen>()->GetPlayer()) << "the room came with the title";
    }

    // Ended and started again over the same save; Play on the title, the first screen it brings.
    void RestartAndPlay()
    {
        EndAndStartAfresh(testsupport::kDemoContent, true);
        Screens::CurrentCutSceneName().clear();
        clickFrames = kQuickClick;
        StartProgram();
        ClickAt(kPlayX, kPlayY);
        ASSERT_TRUE(RunUntil([] {
            const auto game = TopAs<CGameScreen>();
            return TopAs<CCutSceneScreen>() || (game && game->GetPlayer());
        }));
    }
};

TEST_P(ChapterTitleOwedAfterClose, PlayPlaysTheCutSceneFromItsStartThenTheRoom)
{
    ASSERT_NO_FATAL_FAILURE(RunTo(std::get<1>(GetParam()).moment));
    ASSERT_NO_FATAL_FAILURE(RestartAndPlay());
    // Closed before the chapter began, the room plays the last action's event again first.
    RunUntilTop<CCutSceneScreen>(200);
    const Core::THolder<CCutScene> cutScene = PlayingCutScene();
    ASSERT_TRUE(cutScene) << "Play went on without the cut scene";
    EXPECT_EQ(Screens::CurrentCutSceneName(), End().cutScene);
    EXPECT_TRUE(OnItsFirstComic(*cutScene)) << "the cut scene did not play from its start";
    EXPECT_EQ(Profile().chapter, End().chapter + 1);

    SkipCutScenes();
    ASSERT_TRUE(RunUntil([] {
        const auto game = TopAs<CGameScreen>();
        return game && game->GetPlayer();
    }));
    const Core::THolder<CGameScreen> room = TopAs<CGameScreen>();
    EXPECT_EQ(room->GetPlayer()->GetSceneName(), std::string(End().nextRoom) + "_" + std::to_string(End().chapter + 1));

    // Played to its end, it is owed no more.
    Settle();
    ASSERT_NO_FATAL_FAILURE(RestartAndPlay());
    EXPECT_FALSE(TopAs<CCutSceneScreen>()) << "the cut scene came again after it had played to its end";
}

INSTANTIATE_TEST_SUITE_P(Closes, ChapterTitleOwedAfterClose,
                         testing::Combine(testing::ValuesIn(kEnds), testing::ValuesIn(kCloses)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
