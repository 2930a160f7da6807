#pragma once
// The game's own mouse pointer; its origin is the hot spot, at the arrow's tip.
#include "anims/layouts/SpriteLook.h"
#include "anims/registry/Generated.h"

namespace Anims {

inline constexpr SpriteLook kCursorLook{L"Cursor", TextureId::cursor, 15.0f, 16.0f, 32.0f, 36.0f};
QUENLITH_GENERATED_CLASS(CCursor, Core::CContainer, 1, 0, kCursorLook);

} // namespace Anims
