/*
 * Reads the child's joined output through popen until it ends, then closes the pipe, since pclose
 * waits for the exit and gives the status.
 */
#include "support/RunCommand.h"
#include <array>
#include <cstdio>

namespace testsupport {

ToolRun RunCommand(const std::string& command)
{
    const std::string joined = command + " 2>&1";
    ToolRun run{0, {}};
    FILE* pipe = ::popen(joined.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.out += buffer.data();
    run.status = ::pclose(pipe);
    return run;
}

} // namespace testsupport
