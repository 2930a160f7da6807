#pragma once
// State the front end hands from screen to screen: the cut scene the next cut-scene screen plays,
// and whether the credits follow the end of the game (then they lead to a new main menu).
#include <string>

namespace State {
struct ProfileRecord;
}

namespace Screens {

std::string& CurrentCutSceneName();
bool& CreditsAfterGameEnd();

// The cut scene that ends the game; its end leads to the credits and marks the game completed.
inline constexpr const char* kLastCutScene = "CutScene0607";
// The game's last cut scene, once begun, is noted among the profile's visited places: the script
// that started it has already spent its tool and closed its object when the profile is saved, so a
// program closed during it must bring the ending back, or the game can no longer be finished.
void NoteCutSceneBegun(State::ProfileRecord& profile, const std::string& name);
// The last cut scene was begun but the game was never marked completed.
bool EndingOwed(const State::ProfileRecord& profile);

} // namespace Screens
