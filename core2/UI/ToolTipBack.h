#pragma once
#include "core2/Container.h"

namespace Core::UI {

// The background of a tool-tip look. The anchor's position, in the background's own space, is the
// tip of its pointer.
class CToolTipBack : public CContainer {
public:
    virtual THolder<CComponent> GetAnchor() = 0;
};

} // namespace Core::UI
