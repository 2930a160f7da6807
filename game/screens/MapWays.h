#pragma once
// The rooms and ways of a chapter map as the map screen shows them. The built map puts a few cards
// so close that they touch, and its way pictures point where no room is or cross each other; the
// screen moves those cards apart and lays each way picture, in the map's order, from the edge of
// one room card to the edge of the other of its pair. Pictures beyond a chapter's pairs are hidden.
#include "game/screens/ShipMapBase.h"
#include <cstdint>

namespace Screens {

class CMapWays {
public:
    // Places the chapter's cards and lays its ways; returns how many ways stay shown.
    static int Lay(CShipMapBase& map, std::int32_t chapter);
};

} // namespace Screens
