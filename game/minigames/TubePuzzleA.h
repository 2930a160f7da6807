#pragma once
// The tube lock's board as its core sees it: three maps of the 75 lock-side pictures ("L" side "_"
// tube, with "u" for the upper strip and "d" for the lower one) and the two shadow strips.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include <string>

namespace Minigames {

class CTubePuzzleA : public Core::CContainer {
public:
    using SideMap = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;
    using PartHolder = Core::THolder<Core::CComponent>;

    virtual SideMap& GetUpperSides() = 0;
    virtual SideMap& GetLowerSides() = 0;
    virtual SideMap& GetSides() = 0;
    virtual PartHolder& GetTopShadow(PartHolder& out) = 0;
    virtual PartHolder& GetBottomShadow(PartHolder& out) = 0;
};

} // namespace Minigames
