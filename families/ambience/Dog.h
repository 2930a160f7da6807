#pragma once
// The dog of the third-class general room (folder Backs): runs once, 3.5 s.
#include "anims/looks/DogLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_DOG_CLASSES(X) X(CTCGR_Dog, Core::CAnimation, kTCGR_DogLook)

QUENLITH_DOG_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
