#pragma once
// The boards that the tube and wine layouts build and the pipes core makes: each is constant rows
// over the one builder, answering its core's accessor interface from its maps and kept children.
#include "anims/looks/TubePuzzleLooks.h"
#include "anims/registry/Generated.h"
#include "game/minigames/TubePuzzleA.h"

namespace Anims {

#define QUENLITH_PUZZLE_BOARD_CLASSES(X)                                                              \
    X(CTubePuzzleAnim, CTubePuzzleA, kTubePuzzleAnimLook,                                           \
      QUENLITH_MAP_GETTER(GetUpperSides, SideMap, tube::kUpperMap)                                   \
      QUENLITH_MAP_GETTER(GetLowerSides, SideMap, tube::kLowerMap)                                   \
      QUENLITH_MAP_GETTER(GetSides, SideMap, tube::kSideMap)                                         \
      QUENLITH_ROLE_OVERRIDE(GetTopShadow, Core::CComponent, L"TopShadow")                           \
      QUENLITH_ROLE_OVERRIDE(GetBottomShadow, Core::CComponent, L"BottomShadow"))

QUENLITH_PUZZLE_BOARD_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
