#pragma once
// The radio puzzle's wheel (its layout finds the wheels by name in its child map).
#include "anims/looks/RadioLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Container.h"

namespace Anims {

#define QUENLITH_RADIO_HAT_AID_PIECES(X) X(CRadioWheel, Core::CContainer, kRadioWheelLook)

QUENLITH_RADIO_HAT_AID_PIECES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
