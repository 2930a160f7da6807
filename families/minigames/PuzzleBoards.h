/*
 * Binds five boards to three core interfaces, with one row for each board. The cores ask for whole
 * groups of parts, so nearly every accessor returns a stored map chosen by a constant from the
 * pipes, tube or wine namespace; only the tube board's two shadows are single roles.
 */
#pragma once
// The boards that the tube and wine layouts build and the pipes core makes: each is constant rows
// over the one builder, answering its core's accessor interface from its maps and kept children.
#include "anims/looks/PipeLevelLooks.h"
#include "anims/looks/TubePuzzleLooks.h"
#include "anims/looks/WineGameLooks.h"
#include "anims/registry/Generated.h"
#include "anims/controls/Anchors.h"
#include "game/minigames/DivideWineAnim.h"
#include "game/minigames/PipeLevel.h"
#include "game/minigames/TubePuzzleA.h"

namespace Anims {

// Shared by the three pipe levels, so a map added to the CPipeLevel interface is answered here
// once for all of them.
#define QUENLITH_PIPE_LEVEL_GETTERS \
    QUENLITH_MAP_GETTER(GetValves, PartMap, pipes::kValveMap) \
    QUENLITH_MAP_GETTER(GetWaters, PartMap, pipes::kWaterMap) \
    QUENLITH_MAP_GETTER(GetSteams, PartMap, pipes::kSteamMap)

// All six wine getters return PartMap, so the compiler cannot notice two swapped constants; check
// each getter against its constant by name.
#define QUENLITH_PUZZLE_BOARD_CLASSES(X) \
    X(CTubePuzzleAnim, Minigames::CTubePuzzleA, kTubePuzzleAnimLook, \
      QUENLITH_MAP_GETTER(GetUpperSides, SideMap, tube::kUpperMap) \
          QUENLITH_MAP_GETTER(GetLowerSides, SideMap, tube::kLowerMap) \
              QUENLITH_MAP_GETTER(GetSides, SideMap, tube::kSideMap) \
                  QUENLITH_ROLE_OVERRIDE(GetTopShadow, Core::CComponent, L"TopShadow") \
                      QUENLITH_ROLE_OVERRIDE(GetBottomShadow, Core::CComponent, L"BottomShadow")) \
    X(CWineGame, Minigames::CDivideWineAnim, kWineGameLook, \
      QUENLITH_MAP_GETTER(GetBottleNumbers, PartMap, wine::kNumbersMap) \
          QUENLITH_MAP_GETTER(GetBottleGlows, PartMap, wine::kGlowMap) \
              QUENLITH_MAP_GETTER(GetGlasses, PartMap, wine::kGlassMap) \
                  QUENLITH_MAP_GETTER(GetWineLevels, PartMap, wine::kWineMap) \
                      QUENLITH_MAP_GETTER(GetCaustics, PartMap, wine::kCausticMap) \
                          QUENLITH_MAP_GETTER(GetMasks, PartMap, wine::kMaskMap)) \
    X(CPipeLevel0, Minigames::CPipeLevel, kPipeLevel0Look, QUENLITH_PIPE_LEVEL_GETTERS) \
    X(CPipeLevel1, Minigames::CPipeLevel, kPipeLevel1Look, QUENLITH_PIPE_LEVEL_GETTERS) \
    X(CPipeLevel2, Minigames::CPipeLevel, kPipeLevel2Look, QUENLITH_PIPE_LEVEL_GETTERS)

// The getter macros are expanded only at this point, inside each class, which is where the
// unqualified SideMap and PartMap are resolved.
QUENLITH_PUZZLE_BOARD_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
