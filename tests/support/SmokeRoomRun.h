#pragma once
// The smoke room of chapter 6 as a test opens it, over any run-test base.
#include "core2/KeyedMap.h"

namespace testsupport {

template <class Base>
class SmokeRoomRun : public Base {
protected:
    // The room for a seasoned player with its wardrobe already unlocked, entered past its dialogs
    // and any words it opens with; null when it did not show.
    Core::THolder<Screens::CGameScreen> EnterWithWardrobeUnlocked()
    {
        this->StartSeasonedPlayer();
        this->Profile().location = "SmokeRoom";
        this->Profile().chapter = 6;
        this->Profile().scenes["SmokeRoom_6"].objects["it_wardrobe"].counter = 1; // unlocked
        const auto room = this->PressPlay();
        if (!room || !this->PressThroughRoomDialogs(*room)) return {};
        this->RunFrames(120);
        return room;
    }
};

} // namespace testsupport
