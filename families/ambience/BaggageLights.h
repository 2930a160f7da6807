/*
 * Lists ten light classes once, each row giving the class, its base Core::CAnimation and its look
 * constant, and applies QUENLITH_DECLARE_GENERATED to every row.
 */
#pragma once
// The lights of the first-class galley and baggage rooms (folder Backs).
#include "anims/looks/BaggageLightLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

// X is the macro to apply to each row, so another macro with the same three parameters can reuse
// the list.
#define QUENLITH_BAGGAGE_LIGHT_CLASSES(X) \
    X(CFCG6_light, Core::CAnimation, kFCG6_lightLook) \
    X(CFCB6_light, Core::CAnimation, kFCB6_lightLook) \
    X(CFCB6_BackLight, Core::CAnimation, kFCB6_BackLightLook) \
    X(CFCB_stayrack, Core::CAnimation, kFCB_stayrackLook) \
    X(CFCB_sculpture, Core::CAnimation, kFCB_sculptureLook) \
    X(CFCB_light, Core::CAnimation, kFCB_lightLook) \
    X(CFCB_lantern, Core::CAnimation, kFCB_lanternLook) \
    X(CFCB_floor, Core::CAnimation, kFCB_floorLook) \
    X(CFCB_fallingrack, Core::CAnimation, kFCB_fallingrackLook) \
    X(CFCB_fabric, Core::CAnimation, kFCB_fabricLook)

QUENLITH_BAGGAGE_LIGHT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
