#pragma once
// Small helpers for pointer-driven play: where the pointer is, whether the left button is held,
// and how far apart two points lie.
#include "core2/Vector2.h"

namespace Core {

float Distance(const Vector2& a, const Vector2& b);

namespace Input {

// The pointer's screen position as the input manager last read it.
Vector2 MousePosition();
// False without an engine.
bool LeftButtonHeld();

} // namespace Input

} // namespace Core
