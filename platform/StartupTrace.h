#pragma once
// Where start-up time goes: with QUENLITH_STARTUP_TRACE set in the environment, each mark writes one
// line "startup <ms since the first mark> <ms since the previous mark> cpu <processor ms so far> <what>" to standard error,
// up to the first frame shown. Costs one branch per mark otherwise.
namespace platform {

void StartupMark(const char* what);
// No more marks after this (the first frame is on screen).
void EndStartupTrace();

} // namespace platform
