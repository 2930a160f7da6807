#pragma once
// The radio puzzle's wheel (its layout finds the wheels by name in its child map); the hat, the rod
// and the aiming cross of the hat fishing; the first-aid kit frame, grid and the pieces' 18 looks
// (the looks filed in the FirstAidFitPipes folder).
#include "anims/looks/FirstAidLooks.h"
#include "anims/looks/RadioHatAidLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"

namespace Anims {

#define QUENLITH_RADIO_HAT_AID_PIECES(X) \
    X(CRadioWheel, Core::CContainer, kRadioWheelLook) \
    X(CHat, Core::CAnimation, kHatLook) \
    X(Chatfishingrod, Core::CAnimation, kHatFishingRodLook) \
    X(CCross, Core::CAnimation, kCrossLook) \
    X(CFirstAidFrame, Core::CAnimation, kFirstAidFrameLook) \
    X(CFAFPGrid, Core::CContainer, kFAFPGridLook)

#define QUENLITH_FIRST_AID_PIPES(X) \
    X(CFirstAidFitPipe0, Core::CContainer, kFirstAidFitPipe0Look) \
    X(CFirstAidFitPipe0mask, Core::CContainer, kFirstAidFitPipe0maskLook) \
    X(CFirstAidFitPipe0maskW, Core::CContainer, kFirstAidFitPipe0maskWLook) \
    X(CFirstAidFitPipe1, Core::CContainer, kFirstAidFitPipe1Look) \
    X(CFirstAidFitPipe1mask, Core::CContainer, kFirstAidFitPipe1maskLook) \
    X(CFirstAidFitPipe1maskW, Core::CContainer, kFirstAidFitPipe1maskWLook) \
    X(CFirstAidFitPipe2, Core::CContainer, kFirstAidFitPipe2Look) \
    X(CFirstAidFitPipe2mask, Core::CContainer, kFirstAidFitPipe2maskLook) \
    X(CFirstAidFitPipe2maskW, Core::CContainer, kFirstAidFitPipe2maskWLook) \
    X(CFirstAidFitPipe3, Core::CContainer, kFirstAidFitPipe3Look) \
    X(CFirstAidFitPipe3mask, Core::CContainer, kFirstAidFitPipe3maskLook) \
    X(CFirstAidFitPipe3maskW, Core::CContainer, kFirstAidFitPipe3maskWLook) \
    X(CFirstAidFitPipe4, Core::CContainer, kFirstAidFitPipe4Look) \
    X(CFirstAidFitPipe4mask, Core::CContainer, kFirstAidFitPipe1maskLook) \
    X(CFirstAidFitPipe4maskW, Core::CContainer, kFirstAidFitPipe1maskWLook) \
    X(CFirstAidFitPipe5, Core::CContainer, kFirstAidFitPipe5Look) \
    X(CFirstAidFitPipe5mask, Core::CContainer, kFirstAidFitPipe5maskLook) \
    X(CFirstAidFitPipe5maskW, Core::CContainer, kFirstAidFitPipe5maskWLook)

QUENLITH_RADIO_HAT_AID_PIECES(QUENLITH_DECLARE_GENERATED)
QUENLITH_FIRST_AID_PIPES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
