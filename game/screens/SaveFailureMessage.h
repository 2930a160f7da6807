#pragma once
// The player is told in the game's own message dialog that progress cannot be saved: once per run,
// over whatever screen is on top once the start-up screens have gone.
#include "game/screens/MessageScreen.h"

namespace Screens {

// Shows the profile manager's waiting message when a screen can hold it; the dialog, or nothing.
Core::THolder<CMessageScreen> ShowPendingSaveFailure();

} // namespace Screens
