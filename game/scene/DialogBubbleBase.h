#pragma once
// The base of the speech scrolls: the dialog window reaches a scroll's parts only through these.
#include "core2/Container.h"
#include "core2/Label.h"

namespace ISpy {

class CDialogBubbleBase : public Core::CContainer {
public:
    virtual Core::THolder<Core::CLabel> GetNameLabel() = 0;    // "Name"
    virtual Core::THolder<Core::CLabel> GetTextLabel() = 0;    // "Text"
    virtual Core::THolder<Core::CComponent> GetBack() = 0;     // "Back"
    virtual Core::THolder<Core::CComponent> GetLeftPos() = 0;  // "LeftPos"
    virtual Core::THolder<Core::CComponent> GetRightPos() = 0; // "RightPos"
};

} // namespace ISpy
