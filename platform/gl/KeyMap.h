#pragma once
// SDL keys and mouse buttons as the Windows virtual-key codes the game uses (left button = 1).
#include <SDL.h>

namespace platform::gl {

// 0 for keys the game has no code for.
int VirtualKeyFor(SDL_Keycode key);
int VirtualKeyForButton(Uint8 button);
// The character a key types besides text input (backspace, tab, enter, escape), else 0.
int ControlCharFor(int virtualKey);

} // namespace platform::gl
