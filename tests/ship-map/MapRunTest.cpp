// The ship map in the real program over the demo content: the chapter's rooms with their states
// and lights, travel to an open room (through its opening cut scene once), refused clicks on the
// others, the developer shortcut, and chapters without a map of their own.
#include "support/MapKit.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/HelpScreen.h"
#include "core2/ContainerRImplement.h"
#include "core2/KeyedMap.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

namespace shipmaptest {
namespace {

using Core::THolder;
using Screens::CMapButton;
using Strings = std::vector<std::string>;

TEST_F(MapRunTest, ChapterOneOpensControlRoomKnowsTheOthersAndTravelsOnlyToTheOpenOne)
{
    StartWith(1, "ControlRoom");
    // The mark is taken before the map opens, so that the list below holds just the sounds of the
    // opening.
    const std::size_t opened = Mark();
    THolder<CMapScreen> map = OpenMap();
    ASSERT_TRUE(map && map->GetChapterMap());
    EXPECT_EQ(PlayedSince(opened), Strings{"54_Journal or Map opened"});
    EXPECT_EQ(map->GetLayer(), 10000);
    EXPECT_EQ(map->GetChapterMap()->GetAssetName(), L"chapter1");
    ASSERT_EQ(map->GetChapterMap()->GetRoomButtons().size(), 5u);
    for (const auto& [room, button] : map->GetChapterMap()->GetRoomButtons()) {
        EXPECT_EQ(button->GetLocationName(), room);
        // The text gives the picture first, then the white and green lights: "On -G" is the open
        // room where the player stands, "Off --" a room that is known but closed.
        EXPECT_EQ(Look(*button), room == "ControlRoom" ? "On -G" : "Off --") << room;
    }

    const THolder<CMapButton> known = Room(*map, "BoilerRoom");
    std::size_t mark = Mark();
    ClickRoom(*known);
    // A few frames give a wrongly accepted click time to show itself before the screen and profile
    // are checked.
    RunFrames(4);
    EXPECT_EQ(PlayedSince(mark), Strings{"Click on an inactive map location"});
    EXPECT_EQ(TopAs<CMapScreen>(), map);
    EXPECT_EQ(Profile().location, "ControlRoom");
    // The refused click must leave the record at 1, known but not open.
    EXPECT_EQ(Profile().scenes["BoilerRoom_1"].status, 1);

    mark = Mark();
    ClickRoom(*Room(*map, "ControlRoom"));
    ASSERT_TRUE(RunUntilTop<CGameScreen>());
    // The map's sound first; the room, which plays, then starts its music.
    const Strings played = PlayedSince(mark);
    // Needed before front(), which is undefined on an empty list.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "58_Journal or Map closed");
    EXPECT_EQ(std::count(played.begin(), played.end(), "58_Journal or Map closed"), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), "Click on an inactive map location"), 0);
    EXPECT_EQ(Profile().location, "ControlRoom");
    EXPECT_EQ(Profile().chapter, 1);
}

TEST_F(MapRunTest, TheGameScreensMapButtonShowsChapterZeroAndItsRoomLeadsBack)
{
    StartWith(0, "ProfessorsRoom");
    Profile().mapAvailable = 1;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    // A dialog that the room opens is pressed through first: it keeps the HUD inert.
    for (int i = 0; i < 60 && room->GetPlayer()->TestFlags(32); ++i) {
        // The loop is bounded, so a dialog that will not close costs at most 60 rounds of 20
        // frames and does not hang the test.
        RunFrames(20);
        ClickAt(512, 300);
    }
    // Up to five tries to bring the game screen back on top, pressing the help screen's button
    // whenever that screen is the one in the way.
    for (int i = 0; i < 5 && !TopAs<CGameScreen>(); ++i) {
        if (TopAs<CHelpScreen>()) ClickNamed(L"OkBtn");
        Settle();
        RunFrames(10);
    }
    ASSERT_TRUE(TopAs<CGameScreen>());
    const auto button = room->HudPart(L"MapButton");
    ASSERT_TRUE(button && button->IsVisible());
    // The button's own origin is converted to world coordinates, so the click follows the button
    // if the HUD layout moves.
    ClickAt(button->LocalToWorld({0, 0}));
    THolder<CMapScreen> map = RunUntilTop<CMapScreen>();
    ASSERT_TRUE(map);
    Settle();
    ASSERT_EQ(map->GetChapterMap()->GetRoomButtons().size(), 1u);
    const THolder<CMapButton> professors = Room(*map, "ProfessorsRoom");
    ASSERT_TRUE(professors);
    EXPECT_EQ(Look(*professors), "On -G");

    ClickRoom(*professors);
    const THolder<CGameScreen> back = RunUntilTop<CGameScreen>();
    ASSERT_TRUE(back);
    // Travel builds a new game screen, even when it leads to the room the player came from.
    EXPECT_NE(back, room);
    // The screen can be on top before it has its player, so the test waits for it.
    EXPECT_TRUE(RunUntil([&] { return bool(back->GetPlayer()); }));
    EXPECT_EQ(Profile().location, "ProfessorsRoom");
    EXPECT_EQ(Errors(), Strings{});
}

TEST_F(MapRunTest, TheOpeningCutScenePlaysOncePerProfile)
{
    StartWith(1, "BoilerRoom");
    CGameData::Instance().scenes["ControlRoom_1"].nextName = "CutScene0001";
    // This name is shared global state; clearing it keeps a value left by an earlier run from
    // satisfying the check.
    CurrentCutSceneName().clear();
    THolder<CMapScreen> map = OpenMap();
    ASSERT_TRUE(map);
    // Calls the handler directly, without mouse or frames, so the cut scene name, the visited mark
    // and the location must all be set before it returns.
    map->OnRoomClick(Room(*map, "ControlRoom"), {}, {});
    EXPECT_EQ(CurrentCutSceneName(), "CutScene0001");
    EXPECT_EQ(Profile().scenes["ControlRoom_1"].visited, 1);
    EXPECT_EQ(Profile().location, "ControlRoom");
    // The first map must be gone before another is opened, or the next click could meet a screen
    // that is still leaving.
    EXPECT_TRUE(RunUntil([&] { return !TopAs<CMapScreen>(); }));
    Settle();

    // Cleared again, so that an empty name after the second click shows that the handler did not
    // set it. The visited mark from the first trip makes the difference.
    CurrentCutSceneName().clear();
    map = OpenMap();
    ASSERT_TRUE(map);
    map->OnRoomClick(Room(*map, "ControlRoom"), {}, {});
    EXPECT_EQ(CurrentCutSceneName(), "");
    EXPECT_TRUE(RunUntilTop<CGameScreen>());
}

TEST_F(MapRunTest, ARoomMissingFromTheSceneTableGoesToTheGameScreenAndAddsNothing)
{
    StartWith(2, "ShipsHospital");
    // Status 2 makes the room open in the profile, so the click is accepted although the scene
    // table has no record for it.
    InsertKeyed(Profile().scenes, "ShipsHospital_2").status = 2;
    // Comparing the count as well as the key catches a record added under some other name.
    const std::size_t scenes = CGameData::Instance().scenes.size();
    THolder<CMapScreen> map = OpenMap();
    ASSERT_TRUE(map);
    // The other rooms had no record: each got a default one, which shows as never visited, with no
    // light (the green one marks the player's room alone).
    EXPECT_EQ(Profile().scenes["PoopDeck_2"].status, 0);
    EXPECT_EQ(Look(*Room(*map, "PoopDeck")), "Off --");
    map->OnRoomClick(Room(*map, "ShipsHospital"), {}, {});
    EXPECT_TRUE(RunUntilTop<CGameScreen>());
    EXPECT_EQ(CGameData::Instance().scenes.size(), scenes);
    EXPECT_FALSE(CGameData::Instance().scenes.contains("ShipsHospital_2"));
}

TEST_F(MapRunTest, TheDeveloperShortcutOpensEveryRoomOnThisScreenOnly)
{
    StartWith(1, "ControlRoom");
    THolder<CMapScreen> map = OpenMap();
    ASSERT_TRUE(map);
    // Outside cheat mode the letter does nothing, so the closed room stays dark.
    Type(L"U");
    EXPECT_EQ(Look(*Room(*map, "CargoHold")), "Off --");

    Type(L"QUIMBEX");
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    // The shortcut raises the buttons to state 2 but leaves the profile records alone: the other
    // rooms still have status 1, which is why the effect ends with this screen.
    Type(L"u");
    for (const auto& [room, button] : map->GetChapterMap()->GetRoomButtons()) {
        EXPECT_EQ(button->GetState(), 2) << room;
        EXPECT_EQ(Look(*button), room == "ControlRoom" ? "On -G" : "On W-") << room;
        EXPECT_EQ(Profile().scenes[room + "_1"].status, room == "ControlRoom" ? 2 : 1) << room;
    }
    // Opened on screen, a room travels like an open one.
    ClickRoom(*Room(*map, "CargoHold"));
    ASSERT_TRUE(RunUntilTop<CGameScreen>());
    EXPECT_EQ(Profile().location, "CargoHold");
    Settle();

    map = OpenMap();
    ASSERT_TRUE(map);
    // The player now stands in CargoHold, yet its record still says 1, and a closed room shows no
    // light even there. ControlRoom is still open but no longer the player's room, so its light
    // turns from green to white.
    EXPECT_EQ(Look(*Room(*map, "CargoHold")), "Off --");
    EXPECT_EQ(Look(*Room(*map, "ControlRoom")), "On W-");
}

TEST_F(MapRunTest, AChapterBeyondTheMapsShowsTheLastMap)
{
    StartWith(9, "SmokeRoom");
    THolder<CMapScreen> map = OpenMap();
    ASSERT_TRUE(map && map->GetChapterMap());
    // Chapter 9 is clamped to 6, and the clamped number also forms the record key, hence
    // SmokeRoom_6. The profile itself keeps 9, and a negative chapter is clamped to 0.
    EXPECT_EQ(map->GetChapter(), 6);
    EXPECT_EQ(map->GetChapterMap()->GetAssetName(), L"chapter6");
    EXPECT_EQ(map->GetChapterMap()->GetRoomButtons().size(), 10u);
    EXPECT_TRUE(Profile().scenes.contains("SmokeRoom_6"));
    EXPECT_EQ(Look(*Room(*map, "SmokeRoom")), "On -G");
    map->OnRoomClick(Room(*map, "SmokeRoom"), {}, {});
    EXPECT_EQ(Profile().chapter, 9) << "travel keeps the saved chapter";
    EXPECT_EQ(CMapScreen::ClampChapter(-3), 0);
}

// A map screen whose chapter has no map registered.
class CNoMapScreen : public CMapScreen {
public:
    static THolder<CNoMapScreen>& Create(THolder<CNoMapScreen>& out)
    {
        return out = THolder<CNoMapScreen>(new CNoMapScreen);
    }

protected:
    // Ignores the chapter and answers an empty holder, so the screen meets the case without a map
    // even for chapter 0, which has one.
    THolder<Screens::CShipMapBase> CreateChapterMap(std::int32_t) override { return nullptr; }
};

TEST_F(MapRunTest, WithNoMapAtAllTheGameScreenFollows)
{
    StartWith(0, "ProfessorsRoom");
    ChangeScreen(Top(), Core::ContainerRImplement<CNoMapScreen>::Make(), CreateFadeEffect(), true);
    EXPECT_TRUE(RunUntilTop<CGameScreen>());
    // With no room to click, the player must arrive at the location already saved in the profile.
    EXPECT_EQ(Profile().location, "ProfessorsRoom");
}

} // namespace
} // namespace shipmaptest
