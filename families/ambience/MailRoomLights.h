#pragma once
// The mail room's lamps and candle (folder Backs) and the large-candle inset's light and aura (its
// children only).
#include "anims/looks/MailRoomLightLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_MAIL_ROOM_LIGHT_CLASSES(X) \
    X(CMR_tablelight, Core::CAnimation, kMR_tablelightLook) \
    X(CMR_lamplight, Core::CAnimation, kMR_lamplightLook) \
    X(CMR_candlelight, Core::CAnimation, kMR_candlelightLook) \
    X(CMR_candlefair, Core::CAnimation, kMR_candlefairLook) \
    X(Clightdetails, Core::CAnimation, kLightdetailsLook) \
    X(Ccandleaura, Core::CAnimation, kCandleauraLook)

QUENLITH_MAIL_ROOM_LIGHT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
