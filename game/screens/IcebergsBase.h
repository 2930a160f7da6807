#pragma once
// The main menu's drifting icebergs as the menu fills them: an animation whose loop the menu
// follows, with the places that get a random iceberg picture each round.
#include "core2/Animation.h"
#include <vector>

namespace Screens {

class CIcebergsBase : public Core::CAnimation {
public:
    using Places = std::vector<Core::THolder<Core::CComponent>>;
    virtual Places& GetIcebergPlaces() = 0;
};

} // namespace Screens
