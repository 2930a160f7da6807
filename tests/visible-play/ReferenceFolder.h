#pragma once
#include <string>

namespace visibleplay {

// The reference pictures of the runs in this folder.
inline const std::string kReferences = std::string(QUENLITH_SOURCE_DIR "/tests/visible-play/reference");

} // namespace visibleplay
