#include "support/LayoutPreview.h"
#include "support/DemoContent.h"
#include <array>
#include <cstdio>

namespace testsupport {

ToolRun RunLayoutPreview(const std::string& args)
{
    const std::string command =
        std::string(QUENLITH_BINARY_DIR) + "/tools/layout_preview --content " + kDemoContent + " " + args + " 2>&1";
    ToolRun run{0, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {-1, {}};
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.out += buffer.data();
    run.status = ::pclose(pipe);
    return run;
}

} // namespace testsupport
