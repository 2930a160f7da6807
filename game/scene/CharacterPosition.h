#pragma once
#include <cstdint>

// The side of the screen on which a dialog speaker stands.
enum class CharacterPosition : std::int32_t { Unset = 0, Left = 1, Right = 2 };
