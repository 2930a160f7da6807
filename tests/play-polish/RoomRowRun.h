#pragma once
// The real program on the game's screen size with a seasoned player in the professor's room, and the
// roller of the room's inventory row.
#include "support/ScenePixels.h"
#include "game/scene/InventoryStrategy.h"
#include "support/GameRunKit.h"

#include <functional>

namespace playpolish {

class RoomRowRun : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        gamescreentest::GameRunTest::SetUp();
        GameScreenSize(*engine);
    }
    void TearDown() override
    {
        room = nullptr;
        roller = nullptr;
        gamescreentest::GameRunTest::TearDown();
    }
    // Play from the title into the room; `prepare` changes the profile first. False when the room or
    // its row is missing.
    bool EnterRoom(const std::function<void()>& prepare = {})
    {
        StartSeasonedPlayer();
        Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
        if (prepare) prepare();
        room = PressPlay();
        if (!room || !room->GetPlayer()) return false;
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
        roller = inventory ? inventory->GetRoller() : nullptr;
        return bool(roller);
    }
    void Send(ISpy::ScreenValueType type, ISpy::CScreenValueData data)
    {
        room->GetPlayer()->SendValue(type, std::move(data));
    }

    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CAnimController> roller;
};

} // namespace playpolish
