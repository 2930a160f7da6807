#pragma once
// Runs a shell command and collects what it prints.
#include <string>

namespace testsupport {

struct ToolRun {
    int status;      // as pclose gives it; -1 when the tool could not be started
    std::string out; // standard output and error
};

// The command run by the shell with its standard error joined to its output.
ToolRun RunCommand(const std::string& command);

} // namespace testsupport
