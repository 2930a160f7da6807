#pragma once
#include <string>

namespace testsupport {

// The build's demo content (made by the demo_content target).
// Joined at compile time: GCC 12 reports a false out-of-bounds copy on the joined temporary.
inline const std::string kDemoContent = std::string(QUENLITH_BINARY_DIR "/content");

} // namespace testsupport
