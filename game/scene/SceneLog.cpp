#include "game/scene/SceneLog.h"
#include "platform/EngineInterface.h"

namespace ISpy {

void LogSceneProblem(const std::string& text)
{
    if (EngineInterface* engine = hgeCreate(ENGINE_VERSION)) {
        engine->System_Log(text.c_str());
        engine->Release();
    }
}

} // namespace ISpy
