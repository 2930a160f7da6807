#pragma once
// Runs the build's tools/layout_preview over the build's demo content and collects what it prints.
#include "support/RunCommand.h"
#include <string>

namespace testsupport {

// The layout preview run with "--content <demo content>" and then the arguments.
ToolRun RunLayoutPreview(const std::string& args);

} // namespace testsupport
