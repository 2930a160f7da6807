#pragma once
// The pointer shapes, the lamp light, the help dialog's cursor, the caret and the slider knobs.
#include "anims/looks/CursorLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/UI/ControlBase.h"

namespace Anims {

#define QUENLITH_CURSOR_CLASSES(X) \
    X(CCursor, Core::CContainer, kCursorLook) \
    X(CCursorGlass, Core::CContainer, kCursorGlassLook) \
    X(CCursorHand1, Core::CContainer, kCursorHand1Look) \
    X(CCursorHand2, Core::CContainer, kCursorHand2Look) \
    X(CRECLampLight, Core::CContainer, kRECLampLightLook) \
    X(Chelp_cursor, Core::CAnimation, khelp_cursorLook) \
    X(CCursorTextBox, Core::UI::CControlBase, kCursorTextBoxLook) \
    X(CCursorSlider, Core::UI::CControlBase, kCursorSliderLook) \
    X(CCursorGameSlider, Core::UI::CControlBase, kCursorGameSliderLook)

QUENLITH_CURSOR_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
