#include "game/scene/ButtonEdge.h"
#include "platform/EngineInterface.h"

namespace ISpy {

void CButtonEdge::Read(EngineInterface& engine)
{
    m_heldBefore = m_held;
    m_held = engine.Input_GetKeyState(m_key);
    m_pressed = engine.Input_KeyDown(m_key) || (m_held && !m_heldBefore);
}

void CButtonEdge::Reset() { m_held = m_heldBefore = m_pressed = false; }

} // namespace ISpy
