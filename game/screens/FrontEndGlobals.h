#pragma once
// State the front end hands from screen to screen: the cut scene the next cut-scene screen plays,
// and whether the credits follow the end of the game (then they lead to a new main menu).
#include <optional>
#include <string>

namespace State {
struct ProfileRecord;
}

namespace Screens {

std::string& CurrentCutSceneName();
bool& CreditsAfterGameEnd();

// Whether that cut scene ends the game: its end leads to the credits and marks the game completed.
bool EndsTheGame(const std::string& cutScene);
// A cut scene, once begun, is noted among the profile's visited places until it has played to its
// end: a room's script has already spent its tool and closed its object, and a room's opening one
// is already marked seen, when the profile is saved, so a program closed during it must bring the
// cut scene back (the ending too, or the game could no longer be finished).
void NoteCutSceneBegun(State::ProfileRecord& profile, const std::string& name);
// Its end, once the room after it has come (the ending's note stays: the game is then marked
// completed).
void NoteCutSceneEnded(State::ProfileRecord& profile, const std::string& name);
// The cut scene begun and never ended while the game was not completed; empty when none is owed.
std::optional<std::string> OwedCutScene(const State::ProfileRecord& profile);
// Entering the profile's location from the title, the map or another room: when the room names an
// opening cut scene it has not shown, that cut scene is marked seen, noted as begun (owed until it
// has played to its end) and made the next one to play; its name, or empty when the room comes at once.
std::optional<std::string> BeginOpeningCutScene(State::ProfileRecord& profile);

} // namespace Screens
