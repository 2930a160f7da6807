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
// A cut scene that ends the game, once begun, is noted among the profile's visited places: the
// script that started it has already spent its tool and closed its object when the profile is
// saved, so a program closed during it must bring the ending back, or the game can no longer be
// finished.
void NoteCutSceneBegun(State::ProfileRecord& profile, const std::string& name);
// The ending that was begun while the game was never marked completed; empty when none is owed.
std::optional<std::string> OwedEnding(const State::ProfileRecord& profile);

} // namespace Screens
