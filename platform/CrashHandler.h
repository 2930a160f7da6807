#pragma once
// Crash reports in place of minidumps: on a fatal signal or an unhandled C++ exception a text
// report with a backtrace is written to "dump/<prefix>_d-m-y_h-m-s.dmp" and the player is told
// where it went (on stderr: nothing else is safe inside a signal handler).
#include <ctime>
#include <string>

namespace platform {

// Installs the handlers once; the prefix begins every report name ("CRASH").
void InstallCrashHandler(const std::string& prefix);

// The report's name for a UTC time, e.g. "dump/CRASH_5-3-2012_14-7-9.dmp".
std::string CrashReportName(const std::string& prefix, std::time_t utc);

// Writes a report now (what the handlers do); returns the message shown to the player.
// Used by the handlers and by tests; safe to call from a signal handler.
const char* WriteCrashReport(int signal);

} // namespace platform
