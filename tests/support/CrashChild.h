#pragma once
// Runs a child process that installs the game's crash handler and crashes, with its per-user data
// folder and working folder given; returns what the child wrote to stderr.
#include <string>

namespace testsupport {

std::string CrashChild(const std::string& dataFolder, const std::string& workFolder, int* status = nullptr);

} // namespace testsupport
