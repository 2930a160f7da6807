#pragma once
// The common base of the inset frames: scene play reaches the close button through the "Frame"
// child of an inset, whichever of the two frames it is.
#include "core2/Holder.h"
#include "core2/UI/Button.h"
#include "core2/UI/ControlBase.h"

namespace Anims {

class CInsetFrame : public Core::UI::CControlBase {
public:
    CInsetFrame();
    ~CInsetFrame() override;

    // The "InsetCloseBtn" child; empty until its step is built.
    virtual Core::THolder<Core::UI::CButton>& GetCloseButton(Core::THolder<Core::UI::CButton>& out) = 0;
};

} // namespace Anims
