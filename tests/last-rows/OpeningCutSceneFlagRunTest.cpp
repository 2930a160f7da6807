// A room's opening cut scene and its scene record's visited flag, at each way into the room that
// plays it first (the title's Play, the map's travel, a room's change of location): the flag goes
// from 0 to 1 as the cut scene is chosen, and the cut scene is owed (noted among the visited places)
// until it has played to its end. A room loaded with the flag at 0 leaves it so.
#include "core2/KeyedMap.h"
#include "support/MapKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Screens::CCutSceneScreen;
using Screens::CGameScreen;

class OpeningCutSceneFlag : public shipmaptest::MapRunTest {
protected:
    std::int32_t Visited(const std::string& key) { return Core::InsertKeyed(Profile().scenes, key).visited; }
    bool Owed(const std::string& cutScene) const
    {
        const auto& noted = Profile().visitedLocations;
        return std::find(noted.begin(), noted.end(), cutScene) != noted.end();
    }
    // The way in taken: the flag before it, at the cut scene's start, and after it played to its end.
    void Enter(const std::string& key, const std::string& cutScene, const std::function<void()>& way)
    {
        EXPECT_EQ(Visited(key), 0);
        Screens::CurrentCutSceneName().clear();
        way();
        EXPECT_EQ(Screens::CurrentCutSceneName(), cutScene);
        EXPECT_EQ(Visited(key), 1) << "not marked seen as the cut scene plays first";
        EXPECT_TRUE(Owed(cutScene)) << "not owed while it plays";
        ASSERT_TRUE(RunUntilTop<CCutSceneScreen>());
        EXPECT_EQ(Visited(key), 1);
        SkipCutScenes();
        ASSERT_TRUE(RunUntil([] {
            const auto game = TopAs<CGameScreen>();
            return game && game->GetPlayer();
        }));
        EXPECT_EQ(Visited(key), 1);
        EXPECT_FALSE(Owed(cutScene)) << "still owed once played to its end";
    }
};

TEST_F(OpeningCutSceneFlag, TheTitlesPlaySetsItAsTheCutScenePlaysFirst)
{
    StartWith(0, "ProfessorsRoom");
    Enter("ProfessorsRoom_0", "CutScene0001", [&] { ClickAt(kPlayX, kPlayY); });
}

TEST_F(OpeningCutSceneFlag, TheMapsTravelSetsItAsTheCutScenePlaysFirst)
{
    StartWith(6, "SmokeRoom");
    Core::InsertKeyed(Profile().scenes, "WirelessRoom_6").status = 2;
    const Core::THolder<Screens::CMapScreen> map = OpenMap();
    ASSERT_TRUE(map && Room(*map, "WirelessRoom"));
    Enter("WirelessRoom_6", "CutScene0605", [&] { map->OnRoomClick(Room(*map, "WirelessRoom"), {}, {}); });
}

TEST_F(OpeningCutSceneFlag, ARoomsChangeOfLocationSetsItAsTheCutScenePlaysFirst)
{
    const Core::THolder<CGameScreen> room = PlayRoom("BoilerRoom", 1);
    ASSERT_TRUE(room);
    Enter("ThirdClassGeneralRoom_2", "CutScene2", [&] {
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("it_valve_wrench"));
        RunFrames(1);
    });
}

TEST_F(OpeningCutSceneFlag, ARoomLoadedLeavesItAsItWas)
{
    StartWith(1, "ControlRoom");
    ChangeScreen(Top(), Screens::GameScreenFactory(), CreateFadeEffect(), true);
    ASSERT_TRUE(RunUntil([] {
        const auto game = TopAs<CGameScreen>();
        return game && game->GetPlayer();
    }));
    EXPECT_EQ(Visited("ControlRoom_1"), 0);
}

} // namespace
