#pragma once
// Runs one of the source checks of tools/ (a bash script taking a source root) and collects what it
// prints.
#include <string>

namespace testsupport {

struct CheckRun {
    int status = -1; // the script's exit status; -1 when it could not be run
    std::string output; // standard output and error
};

// "bash <script> <root>", e.g. RunCheckScript(QUENLITH_SOURCE_DIR "/tools/check-wide-copies.sh", root).
CheckRun RunCheckScript(const std::string& script, const std::string& root);

} // namespace testsupport
