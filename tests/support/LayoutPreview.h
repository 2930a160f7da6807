#pragma once
// Runs the build's tools/layout_preview over the build's demo content and collects what it prints.
#include <string>

namespace testsupport {

struct ToolRun {
    int status; // as pclose gives it; -1 when the tool could not be started
    std::string out; // standard output and error
};

// The layout preview run with "--content <demo content>" and then the arguments.
ToolRun RunLayoutPreview(const std::string& args);

} // namespace testsupport
