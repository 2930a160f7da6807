#pragma once
// A pipes board as its core sees it: the valves "Valve" i, the water drops "Water" i (i = node) and
// the steam anchors "Steam" k (k = broken pipe of the level data).
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include <string>

namespace Minigames {

class CPipeLevel : public Core::CAnimation {
public:
    using PartMap = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;

    virtual PartMap& GetValves() = 0;
    virtual PartMap& GetWaters() = 0;
    virtual PartMap& GetSteams() = 0;
};

} // namespace Minigames
