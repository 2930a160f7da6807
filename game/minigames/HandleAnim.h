#pragma once
// The door-handle board as its core sees it: the six holes, the six resting places of the loose
// screws and the six screws, each list indexed by its number.
#include "game/minigames/HandleScrew.h"
#include "core2/Animation.h"
#include "core2/Holder.h"
#include <vector>

namespace Minigames {

class CHandleAnim : public Core::CAnimation {
public:
    using Parts = std::vector<Core::THolder<Core::CComponent>>;
    using Screws = std::vector<Core::THolder<CHandleScrew>>;

    virtual Parts& GetEmptyPlaces() = 0;
    virtual Parts& GetPlaces() = 0;
    virtual Screws& GetScrews() = 0;
};

} // namespace Minigames
