/*
 * Joins the tool's path, the demo content and the caller's arguments, unquoted, into one command.
 */
#include "support/LayoutPreview.h"
#include "support/DemoContent.h"

namespace testsupport {

ToolRun RunLayoutPreview(const std::string& args)
{
    return RunCommand(std::string(QUENLITH_BINARY_DIR) + "/tools/layout_preview --content " + kDemoContent + " " +
                      args);
}

} // namespace testsupport
