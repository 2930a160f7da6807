#pragma once
// The well deck's tile locks as a player reaches them: a seasoned player in the well deck of
// chapter 4 clicks the lock in the room, and its close-up comes in.
#include "game/scene/InsetStrategy.h"
#include "game/scene/NauticalLock.h"
#include "support/ScreenRunTest.h"

#include <string>

namespace testsupport {

class TileLockRun : public gamescreentest::ScreenRunTest {
protected:
    // Opens the close-up of the room's lock `item` ("it_tilelock", "it_tilelockA") and returns its
    // tiles; empty when it did not open.
    Core::THolder<ISpy::CNauticalLock> OpenLock(const std::string& item)
    {
        StartSeasonedPlayer();
        Profile().location = "ForecastleWellDeck";
        Profile().chapter = 4;
        room = PressPlay();
        if (!room || !room->GetPlayer()) return nullptr;
        PressThroughRoomDialogs(*room);
        const auto lock = room->GetPlayer()->FindGameObject(item);
        if (!lock || !lock->IsVisible()) return nullptr;
        const Core::Rect b = lock->GetBounds();
        ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        host = Strategy<ISpy::CInsetStrategy>(*room);
        Core::THolder<ISpy::CNauticalLock> tiles;
        RunUntil([&] { return bool(tiles = Core::DynamicCast<ISpy::CNauticalLock>(host->GetHelperSpecial())); }, 120);
        RunFrames(40); // the close-up has come in
        return tiles;
    }
    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CInsetStrategy> host;
};

} // namespace testsupport
