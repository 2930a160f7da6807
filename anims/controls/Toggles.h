#pragma once
// The check box (its mark shows the flag; the windows show enabled and the two disabled states)
// and one row of the list box (selected and normal windows).
#include "anims/looks/ToggleLooks.h"
#include "anims/registry/Generated.h"
#include "anims/registry/LookWindows.h"
#include "core2/UI/CheckBox.h"
#include "core2/UI/ListBoxItem.h"

namespace Anims {

QUENLITH_CATALOGUE_NAME(CCheckBoxControl, L"CCheckBox")
QUENLITH_CATALOGUE_NAME(CListBoxItemControl, L"CListBoxItem")

// Activation enables the box and so plays its enabled window; the box rests instead, as a stepwise
// build leaves it, and plays the window when it is initialised on its screen.
#define QUENLITH_REST_AFTER_ACTIVATION(Base, LookObj) \
    void Activate() override \
    { \
        Base::Activate(); \
        ::Anims::RestAtTail(*this, LookObj.tail); \
    }

#define QUENLITH_CHECK_BOX_BODY \
    QUENLITH_LOOK_WINDOW(LookHoverOut, (::Anims::LookWindow{0.0f, 0.2f})) \
    QUENLITH_LOOK_WINDOW(LookDisabledUnchecked, (::Anims::LookWindow{0.4f, 0.6f})) \
    QUENLITH_LOOK_WINDOW(LookDisabledChecked, (::Anims::LookWindow{0.8f, 1.0f})) \
    Core::THolder<Core::CComponent> GetCheckMark() override { return GetRole(L"Check"); } \
    QUENLITH_REST_AFTER_ACTIVATION(Core::UI::CCheckBox, kCheckBoxLook)

#define QUENLITH_LIST_BOX_ITEM_BODY \
    QUENLITH_LOOK_WINDOW(LookSelected, (::Anims::LookWindow{0.0f, 0.1f})) \
    QUENLITH_LOOK_WINDOW(LookNormal, (::Anims::LookWindow{0.1f, 0.2f})) \
    Core::THolder<Core::CComponent> GetLabel() override { return GetRole(L"ItemText"); }

#define QUENLITH_TOGGLE_CLASSES(X) \
    X(CCheckBoxControl, Core::UI::CCheckBox, kCheckBoxLook, QUENLITH_CHECK_BOX_BODY) \
    X(CListBoxItemControl, Core::UI::CListBoxItem, kListBoxItemLook, QUENLITH_LIST_BOX_ITEM_BODY)

QUENLITH_TOGGLE_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
