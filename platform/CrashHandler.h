#pragma once
// Crash reports in place of minidumps: on a fatal signal or an unhandled C++ exception a text
// report with a backtrace is written to "<data folder>/dump/<prefix>_d-m-y_h-m-s.dmp" (a new file,
// mode 0600, never through a link; "-n" is added when the name is taken) and the player is told
// its full path (on stderr: nothing else is safe inside a signal handler).
#include <ctime>
#include <string>

namespace platform {

// Installs the handlers once; the prefix begins every report name ("CRASH"). The reports go to
// "dump" in the per-user data folder (in the working folder when that is empty).
void InstallCrashHandler(const std::string& prefix, const std::string& dataFolder);

// The report's name for a UTC time, e.g. "dump/CRASH_5-3-2012_14-7-9.dmp".
std::string CrashReportName(const std::string& prefix, std::time_t utc);

// Writes a report now (what the handlers do); returns the message shown to the player.
// Used by the handlers and by tests; safe to call from a signal handler.
const char* WriteCrashReport(int signal);

} // namespace platform
