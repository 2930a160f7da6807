#pragma once
// The lights of the control room, the compass platform, the boat deck and the forecastle well deck
// (folder Backs).
#include "anims/looks/DeckLightLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_DECK_LIGHT_CLASSES(X) \
    X(CCR_Light_5, Core::CAnimation, kCR_Light_5Look) \
    X(CCR_Light_4, Core::CAnimation, kCR_Light_4Look) \
    X(CCR_Light_3, Core::CAnimation, kCR_Light_3Look) \
    X(CCR_Light_2, Core::CAnimation, kCR_Light_2Look) \
    X(CCR_Light_1, Core::CAnimation, kCR_Light_1Look) \
    X(CCompassPlatform_light, Core::CAnimation, kCompassPlatform_lightLook) \
    X(CBD_light, Core::CAnimation, kBD_lightLook) \
    X(CFWD_light, Core::CAnimation, kFWD_lightLook)

QUENLITH_DECK_LIGHT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
