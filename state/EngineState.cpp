/*
 * Asks the engine for its window mode, holding a counted reference only for the call.
 */
#include "state/EngineState.h"
#include "platform/EngineInterface.h"

namespace State {

bool EngineWindowed()
{
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    if (!engine) return true;
    const bool windowed = engine->System_GetStateBool(Windowed);
    engine->Release();
    return windowed;
}

} // namespace State
