/*
 * Derives a press from the manager's key-down or from the held state rising since the previous
 * read.
 */
#include "game/scene/ButtonEdge.h"
#include "core2/InputManager.h"

namespace ISpy {

void CButtonEdge::Read(const Core::Input::CInputManager& input)
{
    const bool heldBefore = m_held;
    m_held = input.IsKeyHeld(m_key);
    m_pressed = input.IsKeyDown(m_key) || (m_held && !heldBefore);
}

void CButtonEdge::Reset() { m_held = m_pressed = false; }

} // namespace ISpy
