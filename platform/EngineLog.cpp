/*
 * Borrows the engine for a single log line, taking and releasing its reference.
 */
#include "platform/EngineLog.h"
#include "platform/EngineInterface.h"

namespace platform {

void LogLine(const std::string& text)
{
    if (EngineInterface* engine = hgeCreate(ENGINE_VERSION)) {
        engine->System_Log(text.c_str());
        engine->Release();
    }
}

} // namespace platform
