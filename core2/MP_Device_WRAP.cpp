/*
 * Forwards scene calls to an engine it does not own and tolerates a null one: BeginScene then
 * returns false and EndScene does nothing.
 */
#include "core2/MP_Device_WRAP.h"

#include "core2/MP_Atlas_WRAP.h"

MP_Device_WRAP::MP_Device_WRAP(int width, int height, EngineInterface* engine)
    : MP_Device(width, height), m_engine(engine)
{}

bool MP_Device_WRAP::BeginScene()
{
    if (IsLost() || !m_engine || !m_engine->Gfx_BeginScene(0)) return false;
    m_engine->Gfx_Clear(0);
    return true;
}

void MP_Device_WRAP::EndScene()
{
    if (m_engine) m_engine->Gfx_EndScene();
}

bool MP_Device_WRAP::IsLost()
{
    bool lost = m_lost;
    m_lost = false;
    return lost;
}

MP_Atlas* MP_Device_WRAP::NewAtlas(int width, int height, const char* file)
{
    return new MP_Atlas_WRAP(width, height, file);
}
