#pragma once
// The particle holders of the locations (folder Backs): steam, sparks, fires and the verandah's
// rays with their fog.
#include "families/ambience/ParticleEmitters.h"
#include "anims/looks/ParticleHolderLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_PARTICLE_HOLDER_CLASSES(X) \
    X(CTR_Steam, Core::CAnimation, kTR_SteamLook) \
    X(CSB_Steam, Core::CAnimation, kSB_SteamLook) \
    X(CCR_Steam, Core::CAnimation, kCR_SteamLook) \
    X(CWR_Spark, Core::CAnimation, kWR_SparkLook) \
    X(CFCG_Fire1, Core::CAnimation, kFCG_Fire1Look) \
    X(CFCG_Fire2, Core::CAnimation, kFCG_Fire2Look) \
    X(CFCG_Fire3, Core::CAnimation, kFCG_Fire3Look) \
    X(CFCG_Fire4, Core::CAnimation, kFCG_Fire4Look) \
    X(CFCB_par, Core::CAnimation, kFCB_parLook) \
    X(CVerandah_light_2, Core::CAnimation, kVerandah_light_2Look)

QUENLITH_PARTICLE_HOLDER_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
