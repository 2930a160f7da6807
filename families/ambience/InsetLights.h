#pragma once
// The fireplace and fountain insets' lights (their children only) and the baggage room's control
// box (folder Backs).
#include "anims/looks/InsetLightLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_INSET_LIGHT_CLASSES(X) \
    X(Cgrate_fire, Core::CAnimation, kGrate_fireLook) \
    X(Clight_details, Core::CAnimation, kLight_detailsLook) \
    X(Cfountainlight, Core::CAnimation, kFountainlightLook) \
    X(CFirstClassBaggage_lightoff, Core::CAnimation, kFirstClassBaggage_lightoffLook) \
    X(CFirstClassBaggage_light2, Core::CAnimation, kFirstClassBaggage_light2Look) \
    X(CFirstClassBaggage_light, Core::CAnimation, kFirstClassBaggage_lightLook)

QUENLITH_INSET_LIGHT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
