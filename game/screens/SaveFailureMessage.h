#pragma once
// The player is told in the game's own message dialog what the profile manager has to say about the
// save file (it cannot be saved, a save could not be read, no backup can be kept), over the first
// screen that stays once the start-up screens have gone. The notice stays until its OK is pressed:
// one closed with its screen before that is shown again on the next.
#include "game/screens/MessageScreen.h"

namespace Screens {

// Shows the profile manager's waiting message when a screen can hold it; the dialog, or nothing.
Core::THolder<CMessageScreen> ShowPendingSaveFailure();

} // namespace Screens
