// A puzzle won on its own by its start text (the developer's route, as the README gives it), then met
// in the game: it opens solved, and its Continue ends it as a fresh win does (the object leaves the
// room); it does not open solved again, also after a restart. A puzzle won in the room and brought
// back still pays nothing more.
#include "app/DevAttributes.h"
#include "game/screens/DevMinigameScreen.h"
#include "game/scene/SceneRecords.h"
#include "state/ProfileManager.h"
#include "support/BoardLooks.h"
#include "support/RoomPuzzleRun.h"

#include <gtest/gtest.h>
#include <string>

using Minigames::CMiniGameCoreBase;

namespace {

struct AsideCase {
    const char* name;
    const char* startText; // as the README names it
    const char* object;    // its object in the chapter 4 mail room
};

const AsideCase kAside[] = {
    {"Counterfeit", "findthecounterfeit-devdone-0", "it_counterfeit"},
    {"MailSorting", "mailsorting-devdone-0", "it_sorting"},
};

class PuzzleWonOnItsOwnRunTest : public blindplay::RoomPuzzleRun, public testing::WithParamInterface<AsideCase> {
protected:
    void TearDown() override
    {
        DevAttributes().erase("DevMinigame");
        RoomPuzzleRun::TearDown();
    }

    // The start text run as the first screen, its puzzle won (Skip counts as a win), and the
    // program on its title after it.
    void WinOnItsOwn(const std::string& startText)
    {
        DevAttributes()["DevMinigame"] = startText;
        StartApplication();
        // The player of the campaign below plays it (the puzzle starts at the screen's first step).
        State::CProfileManager::Instance().CreateProfile(L"Player", false);
        State::CProfileManager::Instance().SelectProfile(L"Player", false);
        Core::THolder<CMiniGameCoreBase> core;
        ASSERT_TRUE(RunUntil(
            [&] {
                const auto screen = TopAs<Screens::CDevMinigameScreen>();
                if (!screen || !screen->GetPlayer()) return false;
                for (const auto& strategy : screen->GetPlayer()->GetStrategies())
                    if (const auto host = Core::DynamicCast<ISpy::CMinigameStrategy>(strategy)) core = host->GetCore();
                return core && core->FrameAnim() && core->FrameAnim()->GetWorldAlpha() >= 1.0f;
            },
            600))
            << startText << " did not open on its own";
        ASSERT_FALSE(core->OpenedSolved());
        core->Skip();
        ASSERT_TRUE(RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }, 600))
            << "the puzzle won on its own did not go on to the title";
        DevAttributes().erase("DevMinigame");
        RestartEngine();
    }

    const State::ObjectState& ObjectOfTheRoom() { return Profile().scenes["MailRoom_4"].objects[GetParam().object]; }

    // Play into the mail room of chapter 4 and a click on the puzzle's object: its puzzle once shown.
    Core::THolder<CMiniGameCoreBase> OpenInTheRoom(Core::THolder<Screens::CGameScreen>& room)
    {
        StartProgram();
        Profile().location = "MailRoom";
        Profile().chapter = 4;
        Profile().showTutorials = 0;
        Profile().pendingDialogId.clear();
        Profile().scenes["MailRoom_4"].stateChanged = 0;
        room = EnterRoom();
        if (!room) return {};
        ClickObject(*room, GetParam().object);
        return ShownPuzzle(*room);
    }
};

TEST_P(PuzzleWonOnItsOwnRunTest, ItsContinueInTheRoomTakesTheObjectAway)
{
    ASSERT_NO_FATAL_FAILURE(WinOnItsOwn(GetParam().startText));
    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<CMiniGameCoreBase> core = OpenInTheRoom(room);
    ASSERT_TRUE(core) << "the puzzle did not open from its object";
    ASSERT_TRUE(core->OpenedSolved()) << "the level won on its own opened unsolved";
    ContinueTakesTheObjectForGood(room, core, [&] { return int(ObjectOfTheRoom().present); });
}

// The mark of a win on its own is paid once: the object brought back (as another script might)
// opens its puzzle solved, and Continue then runs nothing more.
TEST_P(PuzzleWonOnItsOwnRunTest, ThePaidWinPaysNothingMore)
{
    ASSERT_NO_FATAL_FAILURE(WinOnItsOwn(GetParam().startText));
    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<CMiniGameCoreBase> core = OpenInTheRoom(room);
    ASSERT_TRUE(core);
    auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ClickAt(testsupport::Middle(*core->WinExitButton()));
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120));
    RunFrames(20);
    ASSERT_EQ(ObjectOfTheRoom().present, 0);

    State::ObjectState& object = ISpy::WriteObjectState(*room->GetPlayer()->GetSceneState(), GetParam().object);
    object.present = object.enabled = 1;
    const auto shown = room->GetPlayer()->FindGameObject(GetParam().object);
    ASSERT_TRUE(shown);
    shown->SetVisible(true);
    shown->SetAlpha(1.0f);
    RunFrames(5);
    ClickObject(*room, GetParam().object);
    core = ShownPuzzle(*room);
    ASSERT_TRUE(core) << "the object brought back did not open its puzzle";
    ASSERT_TRUE(core->OpenedSolved());
    ClickAt(testsupport::Middle(*core->WinExitButton()));
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120));
    RunFrames(20);
    EXPECT_EQ(ObjectOfTheRoom().present, 1) << "the win was paid twice";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleWonOnItsOwnRunTest, testing::ValuesIn(kAside),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
