#pragma once
// Looks of the placeholder animations: each moves the invisible anchor "Place", under which the
// scene play hangs a copy of an object's picture.
#include "anims/registry/Look.h"

namespace Anims {

// These looks hold object rows: they are assembled directly, since MakeLook's check of a row's
// factory address does not compile as a constant under GCC 12 with -fsanitize=null.

class CPlace;

inline constexpr float kOneDegree = 0.0174533f;

// Rocks one degree each way, twice in half a second.
inline constexpr float kRattleKeys[] = {
    0, 0,     0.14f,      kOneDegree, 0.28f, 0,    0.4f,        -kOneDegree, 0.52f,
    0, 0.66f, kOneDegree, 0.78f,      0,     0.9f, -kOneDegree, 1,           0,
};
inline constexpr LookRow kRattleRows[] = {
    ObjectRow(&ChildOf<CPlace>).Named(L"Place").At(0, 0).Track(Keys<ChAngle>(kRattleKeys))};
inline constexpr Look kRattleLook{kRattleRows, sizeof kRattleRows / sizeof(LookRow), Timeline(0.5f, 0, kWaits)};

// Shivers one pixel up and down in half a second; built a pixel up.
inline constexpr float kPianoRattleKeys[] = {
    0, 0, 0.14f, -1, 0.26f, 0, 0.4f, 1, 0.52f, 0, 0.64f, -1, 0.76f, 0, 0.88f, -1, 1, 0,
};
inline constexpr LookRow kPianoRattleRows[] = {
    ObjectRow(&ChildOf<CPlace>).Named(L"Place").At(0, -1).Track(Keys<ChY>(kPianoRattleKeys))};
inline constexpr Look kPianoRattleLook{kPianoRattleRows, sizeof kPianoRattleRows / sizeof(LookRow),
                                       Timeline(0.5f, 0, kWaits)};

// Flies up and to the left along a curve while turning steadily; built resting on its last key.
inline constexpr float kFlyAwayKeys[] = {
    0,       0,         0,       0,         0.12f,   -40.76f,   -12.8431f, 0.110445f, 0.26f, -103.48f,
    -32.16f, 0.239297f, 0.38f,   -151.24f,  -54.58f, 0.349743f, 0.5f,      -199,      -83,   0.460187f,
    0.6f,    -230.2f,   -117.2f, 0.552225f, 1,       -350,      -264,      0.920375f,
};
inline constexpr LookRow kFlyAwayRows[] = {ObjectRow(&ChildOf<CPlace>)
                                               .Named(L"Place")
                                               .At(-350, -264)
                                               .Angle(0.920375f)
                                               .Track(Keys<ChX | ChY | ChAngle>(kFlyAwayKeys))};
inline constexpr Look kFlyAwayLook{kFlyAwayRows, sizeof kFlyAwayRows / sizeof(LookRow), Timeline(1.5f, 0, kWaits)};

} // namespace Anims
