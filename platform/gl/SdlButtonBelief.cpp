/*
 * Keeps one bit of m_held per button, following the presses and releases passed on.
 */
#include "platform/gl/SdlButtonBelief.h"

namespace platform::gl {

// Other buttons get no bit and never count as held.
std::uint32_t SdlButtonBelief::Bit(Uint8 button) { return button >= 1 && button <= 32 ? SDL_BUTTON(button) : 0u; }

void SdlButtonBelief::OnPassed(Uint8 button, bool down)
{
    if (down)
        m_held |= Bit(button);
    else
        m_held &= ~Bit(button);
}

bool SdlButtonBelief::DropsPress(Uint8 button) const { return (m_held & Bit(button)) != 0; }

} // namespace platform::gl
