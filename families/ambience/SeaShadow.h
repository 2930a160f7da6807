#pragma once
// The main menu's sea and the fireplace's shadow: made only by their parents' builders.
#include "anims/looks/SeaShadowLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_SEA_SHADOW_CLASSES(X) \
    X(CSea, Core::CAnimation, kSeaLook) \
    X(Cshadow, Core::CAnimation, kShadowLook)

QUENLITH_SEA_SHADOW_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
