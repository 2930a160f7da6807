#pragma once
// The lights of the first-class staircase, parlour suite and lounge (folder Backs).
#include "anims/looks/FirstClassLightLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_FIRST_CLASS_LIGHT_CLASSES(X) \
    X(CFCS_light_1, Core::CAnimation, kFCS_light_1Look) \
    X(CFCS_light_2, Core::CAnimation, kFCS_light_2Look) \
    X(CFCS_light_3, Core::CAnimation, kFCS_light_3Look) \
    X(CFCPS_light, Core::CAnimation, kFCPS_lightLook) \
    X(CFCLounge_Main, Core::CAnimation, kFCLounge_MainLook) \
    X(CFCLounge_Fire, Core::CAnimation, kFCLounge_FireLook) \
    X(CFCLounge_Candles, Core::CAnimation, kFCLounge_CandlesLook)

QUENLITH_FIRST_CLASS_LIGHT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
