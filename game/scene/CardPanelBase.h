#pragma once
// The task-card panel of the HUD as the scene sees it: a control with the places of its cards and
// of the inventory row. The generated panel derives from it and fills both lists from its look.
#include "core2/UI/ControlBase.h"
#include <vector>

namespace ISpy {

class CCardPanelBase : public Core::UI::CControlBase {
public:
    using Places = std::vector<Core::THolder<Core::CComponent>>;
    virtual Places& GetCardPlaces() = 0;
    virtual Places& GetItemPlaces() = 0;
};

} // namespace ISpy
