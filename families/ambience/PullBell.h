#pragma once
// The pull bell's label (folder Backs): played once by its owner, never by itself.
#include "anims/looks/PullBellLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

#define QUENLITH_PULL_BELL_CLASSES(X) X(CPO_Bell, Core::CAnimation, kPO_BellLook)

QUENLITH_PULL_BELL_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
