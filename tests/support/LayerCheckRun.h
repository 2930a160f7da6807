#pragma once
// Runs the layer check (tools/check-platform.sh) over a tree: the sources or a fixture.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace testsupport {

struct LayerCheckRun {
    int status = -1;
    std::string output;
};

// Inline: the script's path is the test program's QUENLITH_SOURCE_DIR.
inline LayerCheckRun RunLayerCheck(const std::string& root)
{
    const std::string command =
        std::string("bash '" QUENLITH_SOURCE_DIR "/tools/check-platform.sh' '") + root + "' 2>&1";
    LayerCheckRun run;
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
