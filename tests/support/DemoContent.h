#pragma once
#include <string>

namespace testsupport {

// The build's demo content (made by the demo_content target).
inline const std::string kDemoContent = std::string(QUENLITH_BINARY_DIR) + "/content";

} // namespace testsupport
