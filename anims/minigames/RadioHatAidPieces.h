#pragma once
// The radio puzzle's wheel (its layout finds the wheels by name in its child map); the hat, the rod
// and the aiming cross of the hat fishing.
#include "anims/looks/RadioHatAidLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"

namespace Anims {

#define QUENLITH_RADIO_HAT_AID_PIECES(X)                                                              \
    X(CRadioWheel, Core::CContainer, kRadioWheelLook)                                                \
    X(CHat, Core::CAnimation, kHatLook)                                                              \
    X(Chatfishingrod, Core::CAnimation, kHatFishingRodLook)                                          \
    X(CCross, Core::CAnimation, kCrossLook)

QUENLITH_RADIO_HAT_AID_PIECES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
