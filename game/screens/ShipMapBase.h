#pragma once
// The base of the chapter maps: a screen of its own holding one room button per location of the
// chapter, filed under the location name. The map screen works only through that map.
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include "core2/UI/ScreenBase.h"
#include "game/screens/MapButton.h"
#include <string>

namespace Screens {

class CShipMapBase : public Core::UI::CScreenBase {
public:
    using RoomButtonMap = Core::TOrderedMap<std::string, Core::THolder<CMapButton>>;

    // The map itself, in the order the chapter map built its buttons.
    virtual RoomButtonMap& GetRoomButtons() = 0;
};

} // namespace Screens
