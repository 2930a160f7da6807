#pragma once
// The lights of the steam baths, the reciprocating engine room, the reading and writing room and the
// professor's room (folder Backs), and the floor-grate inset's handle and lamp (its children only).
#include "anims/looks/RoomLightLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_ROOM_LIGHT_CLASSES(X) \
    X(CSB_light, Core::CAnimation, kSB_lightLook) \
    X(CSB_doorslight, Core::CAnimation, kSB_doorslightLook) \
    X(CREC_Light1, Core::CAnimation, kREC_Light1Look) \
    X(CREC_Light2, Core::CAnimation, kREC_Light2Look) \
    X(CREC_Light3, Core::CAnimation, kREC_Light3Look) \
    X(CREC_Lamp, Core::CAnimation, kREC_LampLook) \
    X(CREC_Holder, Core::CAnimation, kREC_HolderLook) \
    X(CREC_GrateLamp, Core::CAnimation, kREC_GrateLampLook) \
    X(CRAWR_Light, Core::CAnimation, kRAWR_LightLook) \
    X(CPR_walllight, Core::CAnimation, kPR_walllightLook) \
    X(CPR_tablelight, Core::CAnimation, kPR_tablelightLook)

QUENLITH_ROOM_LIGHT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
