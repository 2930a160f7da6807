#pragma once
// State the front end hands from screen to screen: the cut scene the next cut-scene screen plays,
// and whether the credits follow the end of the game (then they lead to a new main menu).
#include <string>

namespace Screens {

std::string& CurrentCutSceneName();
bool& CreditsAfterGameEnd();

} // namespace Screens
