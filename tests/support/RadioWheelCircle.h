#pragma once
// A radio wheel as a player's pointer meets it: the wheel's middle on the screen and the points of a
// circle round it, 0 degrees to the right and growing clockwise on screen.
#include "core2/Vector2.h"
#include "game/minigames/CryptographicSequencerCore.h"

#include <cmath>
#include <cstddef>

namespace blindplay {

// The drags keep the pointer this far from the wheel's middle.
constexpr float kWheelDragRadius = 50.0f;

inline Core::Vector2 WheelPivot(const Minigames::CCryptographicSequencerCore& core, std::size_t wheel)
{
    const Core::Matrix3x3& m = core.Wheels()[wheel]->GetWorldMatrix();
    return {m.m20, m.m21};
}

inline Core::Vector2 OnWheelCircle(Core::Vector2 centre, float degrees)
{
    const float a = degrees * 3.1415927f / 180.0f;
    return centre + Core::Vector2{std::cos(a), std::sin(a)} * kWheelDragRadius;
}

} // namespace blindplay
