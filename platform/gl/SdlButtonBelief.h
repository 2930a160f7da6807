#pragma once
// What SDL believes of the mouse buttons, read from the presses and releases it passes on. SDL
// passes on a press only of a button it believes up. A release it never got (the window unmapped
// with the button down: the release went elsewhere) leaves it believing the button held, and it
// then drops the next press in the window, the first of a fresh drag. The window system's own
// press still comes through, as a system event just before SDL reads it; this says whether SDL
// will drop it, so that the press is handed to the game from there.
#include <SDL.h>
#include <cstdint>

namespace platform::gl {

class SdlButtonBelief {
public:
    // A press or release SDL passed on.
    void OnPassed(Uint8 button, bool down);
    // The window system pressed that button: SDL drops the press, believing it held already.
    bool DropsPress(Uint8 button) const;

private:
    static std::uint32_t Bit(Uint8 button);

    std::uint32_t m_held = 0;
};

} // namespace platform::gl
