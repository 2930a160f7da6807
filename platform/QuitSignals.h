#pragma once
// The system's requests to end the process (terminal closed or logout: SIGHUP; SIGTERM; SIGINT)
// become a flag that the engine loops read, so the game shuts down in order and saves. The window
// system's end of the window (destroyed under the program) raises the same flag.
namespace platform {

void InstallQuitSignals();
bool QuitRequested();
void RequestQuit();
// Forgets a quit request, for a program (or a test) that starts its loop again in the same process.
void ClearQuitRequest();
// From a status of 0 or more on, such a signal ends the process at once with it: the game has saved
// and only lets go of what it holds (a signal then must not wait on that); -1 turns this off.
void EndOnQuitSignal(int status);

} // namespace platform
