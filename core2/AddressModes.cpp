/*
 * Keeps two copies of the texture address modes, the frame's and the engine's, and sends both axes
 * to the engine when one changes.
 */
#include "core2/AddressModes.h"

#include "platform/EngineBackends.h"

namespace Core {

CAddressModes& CAddressModes::Instance()
{
    static CAddressModes modes;
    return modes;
}

void CAddressModes::SetAddressU(std::int32_t mode) { Set(m_addressU, m_engineAddressU, mode); }

void CAddressModes::SetAddressV(std::int32_t mode) { Set(m_addressV, m_engineAddressV, mode); }

void CAddressModes::Set(std::int32_t& current, std::int32_t& engineMode, std::int32_t mode)
{
    // The test is against the frame's copy, so a nonzero mode is sent again after NewFrame even if
    // the engine already holds it.
    if (mode == current) return;
    EngineInterface* engine = platform::CurrentEngine();
    current = mode;
    engineMode = mode;
    if (engine) Apply(*engine);
}

void CAddressModes::Reset()
{
    NewFrame();
    m_engineAddressU = m_engineAddressV = AddressWrap;
}

void CAddressModes::Apply(EngineInterface& engine)
{
    int maxPrim = 0;
    engine.Gfx_StartBatch(4, 0, 1, &maxPrim); // pending quads keep the modes they were queued with
    engine.Gfx_SetAddressMode(m_engineAddressU, m_engineAddressV);
}

} // namespace Core
