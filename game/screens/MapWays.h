#pragma once
// The ways drawn between the rooms of a chapter map. Each picture is a straight way with a head at
// both ends; each is laid from the edge of the first room card it points at one way to the edge of
// the first it points at the other way, so that no way ends in empty space. A way that finds no two
// rooms, or that would repeat one already laid, is hidden.
#include "game/screens/ShipMapBase.h"

namespace Screens {

class CMapWays {
public:
    // Lays every way of the map; returns how many stay shown.
    static int Lay(CShipMapBase& map);
};

} // namespace Screens
