#pragma once
// The real program in the demo's first room, as it first is, its opening dialogs pressed through:
// the room the puzzle checks open their puzzles in, as a scene asks for one.
#include "support/ScreenRunTest.h"

namespace playpolish {

class ProfessorsRoomRun : public gamescreentest::ScreenRunTest {
protected:
    // The room, entered by a seasoned player; null when it did not open or its dialogs did not end.
    Core::THolder<Screens::CGameScreen> EnterProfessorsRoom()
    {
        StartSeasonedPlayer();
        State::SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0;
        roomState.stateName.clear();
        Core::THolder<Screens::CGameScreen> room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return nullptr;
        return room;
    }
};

} // namespace playpolish
