#pragma once
// Reads of the engine's current state for the profile and the option screens.

namespace State {

// True while the engine runs in a window (also when no engine is up, as the default profile has it).
bool EngineWindowed();

} // namespace State
