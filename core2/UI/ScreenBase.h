#pragma once
#include "core2/UI/ControlBase.h"

namespace Core::UI {

// Placeholder so that controls can find the screen above them; the screens replace this file
// with the real screen class.
class CScreenBase : public CControlBase {
};

} // namespace Core::UI
