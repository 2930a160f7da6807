#pragma once
// The real program in the demo's first room, as it first is, its opening dialogs pressed through:
// the room the puzzle and close-up checks open their puzzles and close-ups in, as a scene asks for one.
#include "support/ScreenRunTest.h"

namespace gamescreentest {

class ProfessorsRoomRun : public ScreenRunTest {
protected:
    // Whether the room's tutorials show as a new profile has them, or are switched off before Play.
    enum class Tutorials { AsNewProfile, Off };

    // The room, entered by a seasoned player; null when it did not open or its dialogs did not end.
    Core::THolder<Screens::CGameScreen> EnterProfessorsRoom(Tutorials tutorials = Tutorials::AsNewProfile)
    {
        StartSeasonedPlayer();
        State::SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0;
        roomState.stateName.clear();
        if (tutorials == Tutorials::Off) Profile().showTutorials = 0;
        Core::THolder<Screens::CGameScreen> room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return nullptr;
        return room;
    }
};

} // namespace gamescreentest
