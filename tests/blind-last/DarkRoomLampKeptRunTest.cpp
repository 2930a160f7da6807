// The lamp taken up in the dark engine room stays the player's light: after a trip to another room
// or a restart the room is entered with the lamp on the pointer, and its door still opens, where the
// room once stayed too dark for good. A save written before the room kept its scripted cursor
// lights the lamp as well.
#include "game/scene/CollectItemStrategy.h"
#include "state/ProfileManager.h"
#include "core2/StringUtils.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kDarkRoom = "ReciprocatingEngineRoom";

class DarkRoomLampKeptRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<const char*> {
protected:
    // The dark room left and entered again, the way the case names.
    Core::THolder<Screens::CGameScreen> EnterAgain(const Core::THolder<Screens::CGameScreen>& room)
    {
        if (std::string(GetParam()) == "trip") {
            const auto turbine = Travel(room, "TurbineEngineRoom");
            return turbine ? Travel(turbine, kDarkRoom) : nullptr;
        }
        if (std::string(GetParam()) == "old-save") ForgetKeptCursor();
        RestartEngine(); // the window closed: the profiles are saved as on any close
        StartProgram();
        const auto again = PressPlay();
        if (again && again->GetPlayer()) PressThroughRoomDialogs(*again);
        return again;
    }
    // The room's record as a save written before the scripted cursor was kept: no entry of it.
    static void ForgetKeptCursor()
    {
        auto& scenes = State::CProfileManager::Instance().GetCurrentProfile().scenes;
        const auto room = scenes.find("ReciprocatingEngineRoom_1");
        if (room == scenes.end()) return;
        std::vector<std::string> kept;
        for (const auto& [name, entry] : room->second.triggerStates)
            if (name.starts_with("cursor:")) kept.push_back(name);
        for (const std::string& name : kept)
            room->second.triggerStates.erase(name);
    }
    // A trip by the map: the next room's screen, past its cut scenes and dialogs.
    Core::THolder<Screens::CGameScreen> Travel(const Core::THolder<Screens::CGameScreen>& from, const char* location)
    {
        from->ChangeLocation(location, false);
        SkipCutScenes();
        RunUntil([&] {
            const auto game = TopAs<Screens::CGameScreen>();
            return game && game != from && game->GetPlayer();
        });
        Settle();
        const auto room = TopAs<Screens::CGameScreen>();
        if (!room || room == from || !room->GetPlayer()) return {};
        PressThroughRoomDialogs(*room);
        return room;
    }
    std::string SceneName()
    {
        const auto game = TopAs<Screens::CGameScreen>();
        return game && game->GetPlayer() ? game->GetPlayer()->GetSceneName() : std::string();
    }
};

TEST_P(DarkRoomLampKeptRunTest, TheLampLightsTheRoomEnteredAgainAndItsDoorOpens)
{
    const auto room = PlayRoom(kDarkRoom, 1);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_lantern");
    RunFrames(60);
    ASSERT_TRUE(Strategy<ISpy::CCollectItemStrategy>(*room)->GetLampLight()) << "the lamp was not taken up";

    const auto again = EnterAgain(room);
    ASSERT_TRUE(again && again->GetPlayer());
    ASSERT_EQ(again->GetPlayer()->GetSceneName(), "ReciprocatingEngineRoom_1");
    RunFrames(10);
    EXPECT_TRUE(Strategy<ISpy::CCollectItemStrategy>(*again)->GetLampLight()) << "the pointer lost the lamp's light";
    ClickObject(*again, "it_door");
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "ReciprocatingEngineRoom_HO_1"; }, 300))
        << "the door answered as if the room were still too dark";
}

INSTANTIATE_TEST_SUITE_P(Ways, DarkRoomLampKeptRunTest, testing::Values("trip", "restart", "old-save"),
                         [](const auto& info) { return Core::ReplaceAll(std::string(info.param), "-", "_"); });

} // namespace
