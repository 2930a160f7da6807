/*
 * Passes one list of light classes through QUENLITH_DECLARE_GENERATED, so a class is added by
 * adding a row with its name, base and look.
 */
#pragma once
// The pulsing lights of five locations (folder Backs).
#include "anims/looks/AmbienceLightLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

// Every row but the last needs its trailing backslash; without it the macro ends there and the
// remaining rows become stray code.
#define QUENLITH_LIGHT_CLASSES(X) \
    X(CWirelessRoom_light, Core::CAnimation, kWirelessRoom_lightLook) \
    X(CWHB_Back, Core::CAnimation, kWHB_BackLook) \
    X(CVerandah_light_1, Core::CAnimation, kVerandah_light_1Look) \
    X(CTR_yellow, Core::CAnimation, kTR_yellowLook) \
    X(CTR_Dust, Core::CAnimation, kTR_DustLook) \
    X(CTR_blue, Core::CAnimation, kTR_blueLook) \
    X(CTCGR_Light_1, Core::CAnimation, kTCGR_Light_1Look) \
    X(CTCGR_Light_2, Core::CAnimation, kTCGR_Light_2Look) \
    X(CTCGR_Light_3, Core::CAnimation, kTCGR_Light_3Look) \
    X(CTCGR_Light_4, Core::CAnimation, kTCGR_Light_4Look)

QUENLITH_LIGHT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
