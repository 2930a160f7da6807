#include "core2/PointerInput.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "platform/EngineInterface.h"
#include "platform/EngineKeys.h"
#include <cmath>

namespace Core {

float Distance(const Vector2& a, const Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

namespace Input {

Vector2 MousePosition() { return GetInputManager().GetMousePosition(); }

bool LeftButtonHeld()
{
    EngineInterface* engine = CDevice::Instance().GetEngine();
    return engine && engine->Input_GetKeyState(KeyLButton);
}

} // namespace Input

} // namespace Core
