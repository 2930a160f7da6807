/*
 * Keeps a restarted duplicate of an emitter whose state later restarts copy, with a plain
 * Magic_Restart as the way out when that copy fails.
 */
#include "platform/magic/MP_Copy.h"

MP_KitManager* MP_Copy::manager = nullptr;

MP_Copy::MP_Copy(MagicEmitter emitter)
    : m_saved(Magic_DuplicateEmitter(emitter)), m_definition(Magic_GetEmitterID(emitter))
{
    Magic_Restart(m_saved);
}

MP_Copy::~MP_Copy() { Magic_UnloadEmitter(m_saved); }

void MP_Copy::Reset(MagicEmitter emitter) const
{
    if (Magic_CopyEmitterState(m_saved, emitter) != MAGIC_RESULT_SUCCESS) Magic_Restart(emitter);
}
