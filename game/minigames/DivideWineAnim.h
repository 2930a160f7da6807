#pragma once
// The wine board as its core sees it: six maps of named parts per bottle b (0..2): capacity labels
// "bottleNumbers" b, glows "bottleGlow" b, glasses "glass" b, wine pictures "wine" b "_" n (n units),
// caustics "caustic" b and hit masks "mask" b. The accessors' order is not the maps' own.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include <string>

namespace Minigames {

class CDivideWineAnim : public Core::CContainer {
public:
    using PartMap = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;

    virtual PartMap& GetBottleNumbers() = 0;
    virtual PartMap& GetBottleGlows() = 0;
    virtual PartMap& GetGlasses() = 0;
    virtual PartMap& GetWineLevels() = 0;
    virtual PartMap& GetCaustics() = 0;
    virtual PartMap& GetMasks() = 0;
};

} // namespace Minigames
