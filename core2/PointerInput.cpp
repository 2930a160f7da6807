/*
 * Forwards pointer queries to the input manager on each call, keeping no state, and measures
 * distances with hypot.
 */
#include "core2/PointerInput.h"
#include "core2/InputManager.h"
#include <cmath>

namespace Core {

float Distance(const Vector2& a, const Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

namespace Input {

Vector2 MousePosition() { return GetInputManager().GetMousePosition(); }

bool LeftButtonHeld() { return GetInputManager().IsKeyHeld(KeyLButton); }

} // namespace Input

} // namespace Core
