/*
 * Declares the button classes from one list whose rows give the class, its engine base, its look
 * and, optionally, extra members. The control catalogue expands the same list into its entries, so
 * a row added here is both declared and catalogued. The extra members supply the look windows of
 * the button states and getters that find child parts by role name; rows without them keep what
 * the base class provides.
 */
#pragma once
// The push buttons: plates that glow on hover, press and release, the map-room glow, the arrows,
// the skip and close buttons and the heads-up buttons (no timeline: nothing plays).
#include "anims/looks/ButtonLooks.h"
#include "anims/registry/Generated.h"
#include "anims/registry/LookWindows.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/UI/Button.h"

namespace Anims {

// The catalogue name differs from the C++ class name here, so anything looking the button up by
// name has to use L"CMapButton".
QUENLITH_CATALOGUE_NAME(CMapButtonControl, L"CMapButton")

#define QUENLITH_BUTTON_CLASSES(X) \
    X(CButtonBase, Core::UI::CButton, kButtonBaseLook, \
      QUENLITH_BUTTON_WINDOWS QUENLITH_LOOK_WINDOW(LookDisabled, ::Anims::kDisabledWindow) \
          QUENLITH_ROLE_GETTER(GetLabel, Core::CLabel, L"Label")) \
    X(CLongButtonBase, Core::UI::CButton, kLongButtonBaseLook, \
      QUENLITH_BUTTON_WINDOWS QUENLITH_LOOK_WINDOW(LookDisabled, ::Anims::kDisabledWindow) \
          QUENLITH_ROLE_GETTER(GetLabel, Core::CLabel, L"Label")) \
    X(CButtonAnim, Core::UI::CButton, kButtonAnimLook, \
      QUENLITH_BUTTON_WINDOWS QUENLITH_ROLE_GETTER(GetWhiteLight, Core::CSprite, L"WhiteLight") \
          QUENLITH_ROLE_GETTER(GetGreenLight, Core::CSprite, L"GreenLight")) \
    X(CWalpaperLeft, Core::UI::CButton, kWalpaperLeftLook, QUENLITH_BUTTON_WINDOWS) \
    X(CWalpaperRight, Core::UI::CButton, kWalpaperRightLook, QUENLITH_BUTTON_WINDOWS) \
    X(CSkipButton1, Core::UI::CButton, kSkipButton1Look, QUENLITH_BUTTON_WINDOWS) \
    X(CSkipButton2, Core::UI::CButton, kSkipButton2Look, QUENLITH_BUTTON_WINDOWS) \
    X(CInsetCloseBtn, Core::UI::CButton, kInsetCloseBtnLook, QUENLITH_BUTTON_WINDOWS) \
    X(CMenuButton, Core::UI::CButton, kMenuButtonLook) \
    X(CMapButtonControl, Core::UI::CButton, kMapButtonLook) \
    X(CJournalButton, Core::UI::CButton, kJournalButtonLook)

QUENLITH_BUTTON_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
