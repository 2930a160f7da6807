#pragma once
// State the front end hands from screen to screen: the cut scene the next cut-scene screen plays,
// the room whose opening it is, and whether the credits follow the end of the game (then they lead
// to a new main menu).
#include <string>

namespace Screens {

std::string& CurrentCutSceneName();
// The scene key of the room whose opening cut scene plays (empty for any other cut scene): the
// opening counts as seen only once it has ended or been skipped, so that a game closed during it
// shows it again.
std::string& OpeningCutSceneRoom();
// Names the cut scene to play next as the opening of that room.
void PlayOpeningCutScene(const std::string& cutScene, const std::string& roomKey);
// The room's opening marked as seen in the current profile, once it has ended.
void MarkOpeningCutSceneSeen();
bool& CreditsAfterGameEnd();

} // namespace Screens
