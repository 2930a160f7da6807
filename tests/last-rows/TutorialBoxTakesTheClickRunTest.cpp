// A click that closes a tutorial box does nothing else: in a search the press on an object under
// it leaves the object in place (the next press finds it), and a press on the map button closes
// the box without opening the map (the next press opens it).
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "game/screens/MapScreen.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

using namespace Screens;

namespace {

using Core::THolder;

class TutorialBoxTakesTheClickRunTest : public gamescreentest::ScreenRunTest {
protected:
    bool BoxShown(const THolder<ISpy::CTutorialStrategy>& tutorials)
    {
        return RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; });
    }
};

TEST_F(TutorialBoxTakesTheClickRunTest, ThePressOnAnObjectOnlyClosesTheSearchsBox)
{
    StartProgram();
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    PressThroughRoomDialogs(*room);
    Settle();
    ASSERT_TRUE(PressThroughHelp());
    ClickAt(170, 330); // the door to the search
    RunUntil([&] {
        const auto top = TopAs<CGameScreen>();
        return top && top != room && top->GetPlayer();
    });
    Settle();
    const THolder<CGameScreen> level = TopAs<CGameScreen>();
    ASSERT_TRUE(level && level->GetPlayer());
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(tutorials && BoxShown(tutorials));
    ASSERT_EQ(tutorials->GetBox()->name, L"HiddenObjectPlay");
    const auto clock = level->GetPlayer()->FindGameObject("im_clock");
    ASSERT_TRUE(clock && clock->IsVisible());
    ClickAt(150, 180); // on the clock
    RunFrames(40);
    EXPECT_FALSE(tutorials->GetBox()) << "the box stays after a press";
    EXPECT_TRUE(clock->IsVisible()) << "the press that closed the box found the clock too";
    ClickAt(150, 180);
    RunFrames(40);
    EXPECT_FALSE(clock->IsVisible()) << "the next press did not find the clock";
}

TEST_F(TutorialBoxTakesTheClickRunTest, ThePressOnTheMapButtonOnlyClosesTheBox)
{
    StartSeasonedPlayer();
    Profile().location = "ThirdClassGeneralRoom";
    Profile().chapter = 2;
    Profile().mapAvailable = 1;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    ASSERT_TRUE(PressThroughRoomDialogs(*room));
    Profile().shownTutorials.clear();
    Profile().showTutorials = 1;
    Settle();
    const auto button = room->HudPart(L"MapButton");
    ASSERT_TRUE(button && button->IsVisible());
    room->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData("InventoryItem"));
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials && BoxShown(tutorials));
    ClickAt(button->LocalToWorld({0, 0}));
    RunFrames(40);
    EXPECT_FALSE(tutorials->GetBox()) << "the box stays after a press";
    EXPECT_EQ(Open<CMapScreen>(), 0) << "the press that closed the box opened the map too";
    ClickAt(button->LocalToWorld({0, 0}));
    EXPECT_TRUE(RunUntilTop<CMapScreen>()) << "the next press did not open the map";
}

} // namespace
