#pragma once
// One line into the engine's log ("Game.log"), from code that has no engine of its own at hand.
#include <string>

namespace platform {

void LogLine(const std::string& text);

} // namespace platform
