#pragma once
#include <cstdint>

namespace ISpy {

// The side of the screen on which a dialog speaker stands.
enum class CharacterPosition : std::int32_t { Unset = 0, Left = 1, Right = 2 };

} // namespace ISpy
