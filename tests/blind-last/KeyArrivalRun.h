#pragma once
// The professor's room as its search leaves it (the key on the floor), and the places a player clicks
// at while the key flies into the raised inventory row.
#include "core2/Container.h"
#include "game/scene/InventoryItem.h"
#include "support/RemarkRunTest.h"

#include <string>

namespace blindlast {

class KeyArrivalRun : public blindplay::RemarkRunTest {
protected:
    // The room past its words and help, the key lying on the floor; null when it did not show.
    Core::THolder<Screens::CGameScreen> RoomWithTheKey()
    {
        StartSeasonedPlayer();
        Profile().location = "ProfessorsRoom";
        Profile().chapter = 0;
        const auto room = PressPlay();
        if (!room || !room->GetPlayer()) return {};
        PressThroughRoomDialogs(*room);
        Settle();
        if (!PressThroughHelp()) return {};
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("after_ProfessorsRoom_HO")));
        RunFrames(100);
        room->GetPlayer()->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
        RunFrames(20);
        return room;
    }

    // The inventory row's panel (where its places stand); null when the HUD has none.
    static Core::THolder<Core::CComponent> RowPanel(const Screens::CGameScreen& room)
    {
        const auto bar = Core::DynamicCast<Core::CContainer>(room.HudPart(L"InventoryPanel"));
        return bar ? bar->FindChild(L"Panel") : nullptr;
    }

    // Where the flying `itemId` is drawn over the HUD; false when none flies.
    static bool FlyingItemAt(const Screens::CGameScreen& room, const std::string& itemId, Core::Vector2& at)
    {
        bool found = false;
        for (const auto& part : room.GetPlayer()->GetHudPanel()->GetChildren())
            if (const auto item = Core::DynamicCast<ISpy::CInventoryItem>(part); item && item->GetItemId() == itemId) {
                at = item->LocalToWorld({0, 0});
                found = true;
            }
        return found;
    }
};

} // namespace blindlast
