#pragma once
#include <string>

namespace ISpy {

// One line in the engine's log about a scene file that could not be used.
void LogSceneProblem(const std::string& text);

} // namespace ISpy
