/*
 * Passes scene problem texts on unchanged to the engine's log.
 */
#include "game/scene/SceneLog.h"
#include "platform/EngineLog.h"

namespace ISpy {

void LogSceneProblem(const std::string& text) { platform::LogLine(text); }

} // namespace ISpy
