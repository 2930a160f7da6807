#pragma once
// Escape over a puzzle whose line still shows (its entry line, or a hint's line) or is still due
// (the puzzle still coming, its layout still being built), or whose frame still fades in under it:
// its buttons are not yet all there, so its Exit, however faint, is not yet the player's. Escape
// cuts the line short instead (a line still due is never said), so that the buttons, Exit among
// them, come at once. The opening line lingering over a frame already in is cut the same way.
#include "core2/Holder.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/scene/ISpyScreen.h"

namespace Screens {

// True when the puzzle is open and its line was cut: Escape does nothing more.
bool CutPuzzleLineShort(const Core::THolder<Minigames::CMiniGameCoreBase>& puzzle,
                        const Core::THolder<ISpy::CISpyScreen>& player);

} // namespace Screens
