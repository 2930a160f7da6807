#pragma once
// The placeholder animations (folder Animations): the anchor "Place" rattles, shivers or flies away.
#include "game/scene/PlaceHolderAnimation.h"
#include "anims/looks/PlaceholderLooks.h"
#include "anims/controls/Anchors.h"
#include "anims/registry/Generated.h"

namespace Anims {

#define QUENLITH_PLACEHOLDER_CLASSES(X) \
    X(Crattle, ISpy::CPlaceHolderAnimation, kRattleLook, QUENLITH_ROLE_OVERRIDE(GetPlace, Core::CContainer, L"Place")) \
    X(Cpiano_rattle, ISpy::CPlaceHolderAnimation, kPianoRattleLook, \
      QUENLITH_ROLE_OVERRIDE(GetPlace, Core::CContainer, L"Place")) \
    X(CflyAway, ISpy::CPlaceHolderAnimation, kFlyAwayLook, QUENLITH_ROLE_OVERRIDE(GetPlace, Core::CContainer, L"Place"))

QUENLITH_PLACEHOLDER_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
