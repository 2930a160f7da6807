#pragma once
// Escape over a puzzle whose line still shows (its entry line, or a hint's line), or whose frame
// still fades in under it: its buttons are not yet all there, so its Exit, however faint, is not
// yet the player's. Escape cuts the line short instead, so that the buttons, Exit among them, come
// at once.
#include "core2/Holder.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/scene/ISpyScreen.h"

namespace Screens {

// True when the puzzle is open and its line was cut: Escape does nothing more.
bool CutPuzzleLineShort(const Core::THolder<Minigames::CMiniGameCoreBase>& puzzle,
                        const Core::THolder<ISpy::CISpyScreen>& player);

} // namespace Screens
