#pragma once
// Key and mouse-button codes as key listeners and control mouse events receive them: the engine's
// codes (the left mouse button is 1; letters and digits are their upper-case ASCII codes).
#include "platform/EngineKeys.h"

namespace Core::Input {

using Key = ::EngineKey;
using enum ::EngineKey;
inline constexpr Key KeyNone = static_cast<Key>(0);

inline Key ToKey(int code) { return static_cast<Key>(code); }

} // namespace Core::Input
