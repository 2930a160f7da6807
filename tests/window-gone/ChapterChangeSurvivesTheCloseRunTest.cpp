// A chapter's last action, then the program ended (as the loop ends when the window is gone) at
// a moment between it and the next chapter's first room being up, and started again: Play brings
// the cut scene between the chapters from its start (unless it was skipped to its end), and after
// it the first room's opening steps (its journal note among them), as they come without the close.
#include "game/scene/ScriptSteps.h"
#include "support/ChapterEnd.h"
#include "support/GameRunKit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace {

using Screens::CCutSceneScreen;
using Screens::CGameScreen;

using testsupport::ChapterEnd;

const ChapterEnd kEnds[] = {
    {"Chapter4To5", "MailRoom", 4, "it_mailslot_mailslotkey", "FirstClassParlorSuite", "CutScene0403", "7"},
    {"Chapter5To6", "Steambaths", 5, "it_cabinet_steambathskey", "SmokeRoom", "CutScene0505", nullptr},
};

// Where the program is when it ends.
enum class Moment {
    RemarkShowing,  // the lock's words up, the next chapter not begun
    ChapterChanged, // the first frame the profile holds the next chapter
    CutSceneShown,  // the cut scene on screen
    CutSceneSkipped // skipped to its end, the change to the room running
};

struct Close {
    const char* name;
    Moment moment;
};

const Close kCloses[] = {
    {"RemarkShowing", Moment::RemarkShowing},
    {"ChapterChanged", Moment::ChapterChanged},
    {"CutSceneShown", Moment::CutSceneShown},
    {"CutSceneSkipped", Moment::CutSceneSkipped},
};

class ChapterChangeSurvivesTheClose : public gamescreentest::GameRunTest,
                                      public testing::WithParamInterface<std::tuple<ChapterEnd, Close>> {
protected:
    const ChapterEnd& End() const { return std::get<0>(GetParam()); }

    // The chapter's last room with its lock opened by the item, run to the moment.
    void RunTo(Moment moment)
    {
        const Core::THolder<CGameScreen> room = PlayRoom(End().lastRoom, End().chapter);
        ASSERT_TRUE(room);
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(End().lastEvent));
        RunFrames(5);
        ASSERT_EQ(Profile().chapter, End().chapter);
        if (moment == Moment::RemarkShowing) return;
        ASSERT_TRUE(RunUntil([&] { return Profile().chapter == End().chapter + 1; }));
        if (moment == Moment::ChapterChanged) return;
        ASSERT_TRUE(RunUntilTop<CCutSceneScreen>());
        Settle();
        RunFrames(10);
        if (moment == Moment::CutSceneShown) return;
        // Skipped page by page until the change to the room runs.
        const auto changing = [] { return !TransitionQueue().GetRunningActions().empty(); };
        for (int i = 0; i < 10 && TopAs<CCutSceneScreen>() && !changing(); ++i) {
            Pointer(kSkipX, kSkipY, 1, true);
            Pointer(kSkipX, kSkipY, 1, false, true);
            RunUntil([&] { return changing() || !TopAs<CCutSceneScreen>(); }, 60);
        }
        ASSERT_TRUE(TopAs<CCutSceneScreen>() && changing()) << "the room came at once";
    }

    // The program ended and started again over the same save, on its title.
    void Restart()
    {
        Application::Instance().Shutdown();
        Screens::CurrentCutSceneName().clear();
        StartAfresh(testsupport::kDemoContent, true);
        clickFrames = kQuickClick;
        StartProgram();
    }
};

TEST_P(ChapterChangeSurvivesTheClose, TheCutSceneAndTheRoomsFirstStepsCome)
{
    ASSERT_NO_FATAL_FAILURE(RunTo(std::get<1>(GetParam()).moment));
    ASSERT_NO_FATAL_FAILURE(Restart());
    ClickAt(kPlayX, kPlayY);
    ASSERT_TRUE(RunUntil([] {
        const auto game = TopAs<CGameScreen>();
        return TopAs<CCutSceneScreen>() || (game && game->GetPlayer());
    }));
    // Closed before the chapter began, the lock's event plays again first and leads to the cut scene;
    // closed after, the cut scene is owed until the next room has come (skipped to its end too).
    RunUntilTop<CCutSceneScreen>(200);
    EXPECT_TRUE(TopAs<CCutSceneScreen>()) << "no cut scene before the next chapter";
    if (TopAs<CCutSceneScreen>()) EXPECT_EQ(Screens::CurrentCutSceneName(), End().cutScene);

    SkipCutScenes();
    ASSERT_TRUE(RunUntil([] {
        const auto game = TopAs<CGameScreen>();
        return game && game->GetPlayer();
    }));
    Settle();
    const Core::THolder<CGameScreen> room = TopAs<CGameScreen>();
    EXPECT_EQ(room->GetPlayer()->GetSceneName(), std::string(End().nextRoom) + "_" + std::to_string(End().chapter + 1));
    EXPECT_TRUE(room->GetPlayer()->TestFlags(32)) << "no opening dialog";
    PressThroughRoomDialogs(*room);
    EXPECT_EQ(Profile().chapter, End().chapter + 1);
    EXPECT_EQ(Profile().scenes.at(room->GetPlayer()->GetSceneName()).stateChanged, 0) << "the room's entry never ran";
    if (End().journalNote) {
        const std::optional<std::size_t> note =
            ISpy::FindJournalEntry(End().journalNote, ISpy::JournalMatch::UpperCasePrefix);
        ASSERT_TRUE(note);
        EXPECT_EQ(Profile().journalEntry, static_cast<std::int32_t>(*note)) << "no journal note of the chapter";
    }
    // Once the room is up, the cut scene is behind the player: a later start goes to the room.
    Restart();
    ClickAt(kPlayX, kPlayY);
    ASSERT_TRUE(RunUntil([] {
        const auto game = TopAs<CGameScreen>();
        return TopAs<CCutSceneScreen>() || (game && game->GetPlayer());
    }));
    EXPECT_FALSE(TopAs<CCutSceneScreen>()) << "the cut scene came again after the room was up";
}

INSTANTIATE_TEST_SUITE_P(Closes, ChapterChangeSurvivesTheClose,
                         testing::Combine(testing::ValuesIn(kEnds), testing::ValuesIn(kCloses)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
