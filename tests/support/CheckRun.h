#pragma once
// Runs one of the tree's check scripts (tools/check-*.sh) on a root folder, keeping what it said.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace testsupport {

struct CheckRun {
    int status = -1;
    std::string output;
};

// `bash SOURCE/SCRIPT ROOT 2>&1`: the exit status and the output, both streams.
inline CheckRun RunCheckScript(const std::string& script, const std::string& root)
{
    const std::string command = "bash '" QUENLITH_SOURCE_DIR "/" + script + "' '" + root + "' 2>&1";
    CheckRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe))
        run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace testsupport
