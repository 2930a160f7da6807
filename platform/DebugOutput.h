#pragma once
// The debugger-output sink (in place of the system debugger stream): stderr in the program,
// replaceable so tests can capture what was written.
#include <functional>
#include <string>

namespace platform {

void DebugOutput(const std::string& text);
// Null restores stderr. Returns the previous sink.
std::function<void(const std::string&)> SetDebugOutputSink(std::function<void(const std::string&)> sink);

} // namespace platform
