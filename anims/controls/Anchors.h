/*
 * Two uses of one class list: here it declares the anchor classes, and the control catalogue
 * expands it again into its entries, so a class added to the list reaches both.
 */
#pragma once
// The anchors (named invisible points and click areas) and the small shared parts.
#include "anims/looks/AnchorLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/UI/ControlBase.h"

namespace Anims {

// GetLabel finds its part by role name, so L"Label" must match the name given in
// kWinAnimationRows.
#define QUENLITH_ANCHOR_CLASSES(X) \
    X(CPlace, Core::CAnimation, kPlaceLook) \
    X(CEmptyPlace, Core::CContainer, kEmptyPlaceLook) \
    X(CIcebergPlace, Core::CContainer, kIcebergPlaceLook) \
    X(CControlPlace, Core::UI::CControlBase, kControlPlaceLook) \
    X(CWinAnimation, Core::CAnimation, kWinAnimationLook, QUENLITH_ROLE_GETTER(GetLabel, Core::CLabel, L"Label")) \
    X(CCompleteIcon, Core::CAnimation, kCompleteIconLook) \
    X(Cback, Core::CContainer, kbackLook) \
    X(Cminigamespanel, Core::CAnimation, kminigamespanelLook)

QUENLITH_ANCHOR_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
