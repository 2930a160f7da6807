#pragma once
// The particle emitter components: each plays the loaded emitter named like its asset name, over
// the control anchor's one invisible 64 x 64 row. Made only as children of other visuals.
#include "families/ambience/MagicParticle.h"
#include "anims/looks/AnchorLooks.h"
#include "anims/registry/Generated.h"

namespace Anims {

#define QUENLITH_PARTICLE_EMITTER_CLASSES(X) \
    X(CTR_PipeSteam, CMagicParticle, kControlPlaceLook) \
    X(Ckorvane_waves_v, CMagicParticle, kControlPlaceLook) \
    X(Ckorvane_waves_trail, CMagicParticle, kControlPlaceLook) \
    X(Ckorvane_waves_bigtrail, CMagicParticle, kControlPlaceLook) \
    X(CSpark, CMagicParticle, kControlPlaceLook) \
    X(CSmoke_3, CMagicParticle, kControlPlaceLook) \
    X(CSmoke_2, CMagicParticle, kControlPlaceLook) \
    X(CSmoke_1, CMagicParticle, kControlPlaceLook) \
    X(CFog, CMagicParticle, kControlPlaceLook) \
    X(CFCL_Fire, CMagicParticle, kControlPlaceLook) \
    X(CFCG_Fire_particle_4, CMagicParticle, kControlPlaceLook) \
    X(CFCG_Fire_particle_3, CMagicParticle, kControlPlaceLook) \
    X(CFCG_Fire_particle_2, CMagicParticle, kControlPlaceLook) \
    X(CFCG_Fire_particle_1, CMagicParticle, kControlPlaceLook) \
    X(CFCB_par_particle, CMagicParticle, kControlPlaceLook) \
    X(CConrtolRoomSteam, CMagicParticle, kControlPlaceLook) \
    X(CCandle_Fire, CMagicParticle, kControlPlaceLook) \
    X(CBathSteam, CMagicParticle, kControlPlaceLook) \
    X(CHintParticle, CMagicParticle, kControlPlaceLook) \
    X(CActiveHintSmall, CMagicParticle, kControlPlaceLook)

QUENLITH_PARTICLE_EMITTER_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
