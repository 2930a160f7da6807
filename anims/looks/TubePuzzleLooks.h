#pragma once
// The tube lock's board: per side r and tube c (both 0..4) the side picture, its lower and its upper
// strip, then the two shadows and the back.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

namespace tube {

inline constexpr int kSides = 5;
inline constexpr int kTubes = 5;
inline constexpr int kPictures = kSides * kTubes;

// Each side picture's three textures follow one another in the table: plain, "d", "u".
constexpr TextureId LockTexture(int side, int tube, int part)
{
    return static_cast<TextureId>(static_cast<int>(TextureId::Minigames_TubePuzzle_LockPictures_LockSide0_0) +
                                  3 * (kTubes * side + tube) + part);
}
static_assert(LockTexture(4, 4, 2) == TextureId::Minigames_TubePuzzle_LockPictures_LockSide4_4u);

inline constexpr float kStripX[kTubes] = {29, 136, 254, 370, 477};
inline constexpr float kStripWidth[kTubes] = {182, 144, 128, 144, 180};

constexpr float SideWidth(int side, int tube)
{
    if (side == 4 && tube == 0) return 128;
    return tube == 2 ? 128 : 126;
}
constexpr float UpperWidth(int side, int tube)
{
    if (side == 3 && tube == 0) return 180;
    if (side == 0 && tube == 3) return 146;
    if (side == 0 && tube == 4) return 182;
    return kStripWidth[tube];
}

// "L" side "_" tube, then the part's suffix; part 0 none, 1 "d", 2 "u".
struct Names {
    wchar_t text[3][kPictures][6] = {};
};
consteval Names MakeNames()
{
    Names names;
    constexpr wchar_t kSuffix[3] = {L'\0', L'd', L'u'};
    for (int part = 0; part < 3; ++part)
        for (int side = 0; side < kSides; ++side)
            for (int tube = 0; tube < kTubes; ++tube) {
                wchar_t* name = names.text[part][kTubes * side + tube];
                name[0] = L'L';
                name[1] = static_cast<wchar_t>(L'0' + side);
                name[2] = L'_';
                name[3] = static_cast<wchar_t>(L'0' + tube);
                name[4] = kSuffix[part];
            }
    return names;
}
inline constexpr Names kNames = MakeNames();

// The maps, in the board's declaration order.
inline constexpr int kSideMap = 0;
inline constexpr int kLowerMap = 1;
inline constexpr int kUpperMap = 2;

inline constexpr int kRowCount = 3 * kPictures + 3;
struct Rows {
    LookRow rows[kRowCount] = {};
};
constexpr LookRow Strip(int side, int tube, int part, float y, float width, int map)
{
    return SpriteRow(LockTexture(side, tube, part))
        .Named(kNames.text[part][kTubes * side + tube])
        .At(kStripX[tube], y)
        .Size(width, 116)
        .InMap(map);
}
// Sides by side then tube; the strips by tube then side, lower ones first.
consteval Rows MakeRows()
{
    Rows r;
    int step = 0;
    for (int side = 0; side < kSides; ++side)
        for (int tube = 0; tube < kTubes; ++tube)
            r.rows[step++] = SpriteRow(LockTexture(side, tube, 0))
                                 .Named(kNames.text[0][kTubes * side + tube])
                                 .At(126.0f * static_cast<float>(tube), 0)
                                 .Size(SideWidth(side, tube), 240)
                                 .InMap(kSideMap);
    for (int tube = 0; tube < kTubes; ++tube)
        for (int side = 0; side < kSides; ++side) r.rows[step++] = Strip(side, tube, 1, 178, kStripWidth[tube], kLowerMap);
    for (int tube = 0; tube < kTubes; ++tube)
        for (int side = 0; side < kSides; ++side) r.rows[step++] = Strip(side, tube, 2, -178, UpperWidth(side, tube), kUpperMap);
    r.rows[step++] = SpriteRow(TextureId::Minigames_TubePuzzle_bottomShadow).Named(L"BottomShadow").At(254, 178).Size(630, 116).Layer(10);
    r.rows[step++] = SpriteRow(TextureId::Minigames_TubePuzzle_topShadow).Named(L"TopShadow").At(254, -178).Size(630, 116).Layer(10);
    r.rows[step++] = SpriteRow(TextureId::Minigames_TubePuzzle_tubeBack).At(249, 0).Size(726, 554).Layer(-1);
    return r;
}
inline constexpr Rows kRows = MakeRows();

} // namespace tube

inline constexpr Look kTubePuzzleAnimLook = MakeLook(tube::kRows.rows);

} // namespace Anims
