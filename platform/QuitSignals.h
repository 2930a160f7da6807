#pragma once
// The system's requests to end the process (terminal closed or logout: SIGHUP; SIGTERM; SIGINT)
// become a flag that the engine loops read, so the game shuts down in order and saves. The window
// system's end of the window (destroyed under the program) raises the same flag.
namespace platform {

void InstallQuitSignals();
bool QuitRequested();
void RequestQuit();

} // namespace platform
