#pragma once
// The heads-up panel's base: the panel's look hands out the controls that the mouse is routed to,
// its buttons first, then its sub-panels. This is the accessor interface only; the routing itself
// lives with the panel's hand-written code.
#include "core2/UI/ControlBase.h"

class CGamePanel : public Core::UI::CControlBase {
public:
    virtual ControlList GetButtons() = 0;
    virtual ControlList GetParts() = 0;
};
