#pragma once
// The balance of the counterfeit puzzle as its core sees it: the two pans' places (the left pan's
// first), the pans and their shadows, the beam, the answer cup with its drop point, and the measure
// button.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include "core2/UI/ControlBase.h"
#include <string>

namespace Minigames {

class CScalesAnim : public Core::CContainer {
public:
    using Part = Core::THolder<Core::CComponent>;
    using Button = Core::THolder<Core::UI::CControlBase>;
    using PlaceMap = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;

    virtual PlaceMap& GetControlPlaces() = 0;
    virtual Part& GetLeftCup(Part& out) { return out = nullptr; }
    virtual Part& GetRightCup(Part& out) { return out = nullptr; }
    virtual Part& GetLeftShadow(Part& out) { return out = nullptr; }
    virtual Part& GetRightShadow(Part& out) { return out = nullptr; }
    // Answered by no balance; nothing calls it.
    virtual Part& GetUnused(Part& out) { return out = nullptr; }
    virtual Part& GetShoulder(Part& out) { return out = nullptr; }
    virtual Part& GetCupPlace(Part& out) { return out = nullptr; }
    virtual Part& GetCup(Part& out) { return out = nullptr; }
    virtual Button& GetToggleButton(Button& out) { return out = nullptr; }
};

} // namespace Minigames
