// The game screen in the real program: a scene that cannot be read, an unknown scene kind, the
// journal as a location, repeated entries to the baths and the menu's two answers.
#include "support/GameRunKit.h"
#include "core2/UI/DialogScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MenuScreen.h"
#include <algorithm>

using namespace Screens;
using namespace State;

namespace {

using namespace gamescreentest;
using Core::THolder;

// Drives the running game with clicks and direct calls on its screens, then checks which screens
// are open and what the profile holds. Each test starts the program before calling MakePlayer,
// which creates and selects a player at a chosen location; pressing Play then enters the game from
// there. Where a test goes on to work with the game screen, PressPlay hands it back. Settling or
// waiting between a step and its checks gives screens time to open and close.
class GameScreenRunTest : public GameRunTest {
protected:
    // A player who has seen the opening dialog, in the given location.
    void MakePlayer(const std::string& location)
    {
        CProfileManager::Instance().CreateProfile(L"Player", false);
        CProfileManager::Instance().SelectProfile(L"Player", false);
        Profile().pendingDialogId.clear();
        Profile().location = location;
    }
};

TEST_F(GameScreenRunTest, AnUnreadableSceneLeadsToTheMainMenuWithoutAnEmptyScene)
{
    StartProgram();
    MakePlayer("Nowhere");
    ClickAt(kPlayX, kPlayY);
    // The transition queue must be empty too, so the checks below do not run while screens are
    // still changing over.
    RunUntil([] {
        return Open<CGameScreen>() == 0 && TopAs<CMainMenuScreen>() && TransitionQueue().GetRunningActions().empty();
    });
    EXPECT_TRUE(TopAs<CMainMenuScreen>());
    EXPECT_EQ(Open<CGameScreen>(), 0);
    EXPECT_TRUE(Logged("Scene '.\\Scenes\\Nowhere_0\\Nowhere_0_1.xml' not loaded"));
}

TEST_F(GameScreenRunTest, AnUnknownKindPlaysAsAnAdventureScene)
{
    StartProgram();
    MakePlayer("ProfessorsRoom");
    // Changed before Play is pressed, so the game screen opens on the altered kind. The scene key
    // carries a suffix that the location lacks.
    CGameData::Instance().scenes["ProfessorsRoom_0"].kind = 7;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GetPlayer()->GetStrategies().size(), 8u);
    EXPECT_TRUE(room->GetPlayer()->GetMapButton());
}

TEST_F(GameScreenRunTest, TheJournalOpensInPlaceAndTheBathsCountEveryEntry)
{
    StartProgram();
    MakePlayer("ProfessorsRoom");
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    ASSERT_TRUE(PressThroughRoomDialogs(*room));
    room->ChangeLocation("Journal", false);
    EXPECT_TRUE(room->GetJournal());
    EXPECT_EQ(Profile().location, "ProfessorsRoom");
    Settle();
    EXPECT_EQ(Open<CJournalScreen>(), 1);

    for (int i = 0; i < 3; ++i)
        room->ChangeLocation("Steambaths", false);
    // Three entries leave one "Steambaths" but three "Steambaths_Door", so this list can hold
    // duplicates and their number matters.
    const auto& visited = Profile().visitedLocations;
    EXPECT_EQ(std::count(visited.begin(), visited.end(), "Steambaths"), 1);
    EXPECT_EQ(std::count(visited.begin(), visited.end(), "Steambaths_Door"), 3);
    EXPECT_EQ(Profile().location, "Steambaths");
}

TEST_F(GameScreenRunTest, TheMenuResumesOrLeavesForTheMainMenu)
{
    StartProgram();
    MakePlayer("ProfessorsRoom");
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    // Ok goes first because it keeps the room open for the second round; Yes closes the game
    // screen, so it has to come last.
    for (Core::UI::DialogResult answer : {Core::UI::DialogResult::Ok, Core::UI::DialogResult::Yes}) {
        ClickAt(room->HudPart(L"MenuButton")->LocalToWorld({0, 0}));
        Settle();
        const auto menu = Core::DynamicCast<CMenuScreen>(room->GetMenu());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(room->GetPlayer()->TestFlags(4));
        menu->SetResult(answer);
        // Taken before the dialog closes, because after Yes the flag is read when no game screen
        // is open any more.
        const THolder<ISpy::CISpyScreen> player = room->GetPlayer();
        CloseDialogWithFade(THolder<Core::UI::CScreenBase>(menu));
        Settle();
        EXPECT_FALSE(room->GetMenu());
        if (answer == Core::UI::DialogResult::Ok) {
            EXPECT_FALSE(player->TestFlags(4));
        } else {
            RunUntil([] { return Open<CGameScreen>() == 0 && TransitionQueue().GetRunningActions().empty(); });
            EXPECT_TRUE(TopAs<CMainMenuScreen>());
            EXPECT_TRUE(player->TestFlags(4));
        }
    }
}

} // namespace
