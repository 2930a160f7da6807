#include "support/CheckScript.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace testsupport {

CheckRun RunCheckScript(const std::string& script, const std::string& root)
{
    const std::string command = "bash '" + script + "' '" + root + "' 2>&1";
    CheckRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace testsupport
