#pragma once
// Runs one of the tree's check scripts (tools/checks/) on a root folder, keeping what it said.
#include "support/RunCommand.h"

#include <string>
#include <sys/wait.h>

namespace testsupport {

struct CheckRun {
    int status = -1;    // the script's exit status; -1 when it could not be run or was killed
    std::string output; // standard output and error
};

// `bash SOURCE/SCRIPT ROOT` (perl for a .pl script): the exit status and both streams.
inline CheckRun RunCheckScript(const std::string& script, const std::string& root)
{
    const bool perl = script.size() > 3 && script.compare(script.size() - 3, 3, ".pl") == 0;
    const ToolRun run =
        RunCommand(std::string(perl ? "perl '" : "bash '") + QUENLITH_SOURCE_DIR "/" + script + "' '" + root + "'");
    const int status = run.status >= 0 && WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
    return {status, run.out};
}

} // namespace testsupport
