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

// "L" side "_" tube, then the part's suffix, by 5 side + tube: the sides, the lower and the upper strips.
inline constexpr const wchar_t* kSideNames[] = {
    L"L0_0", L"L0_1", L"L0_2", L"L0_3", L"L0_4", L"L1_0", L"L1_1", L"L1_2", L"L1_3", L"L1_4", L"L2_0", L"L2_1", L"L2_2",
    L"L2_3", L"L2_4", L"L3_0", L"L3_1", L"L3_2", L"L3_3", L"L3_4", L"L4_0", L"L4_1", L"L4_2", L"L4_3", L"L4_4",
};
inline constexpr const wchar_t* kLowerNames[] = {
    L"L0_0d", L"L0_1d", L"L0_2d", L"L0_3d", L"L0_4d", L"L1_0d", L"L1_1d", L"L1_2d", L"L1_3d",
    L"L1_4d", L"L2_0d", L"L2_1d", L"L2_2d", L"L2_3d", L"L2_4d", L"L3_0d", L"L3_1d", L"L3_2d",
    L"L3_3d", L"L3_4d", L"L4_0d", L"L4_1d", L"L4_2d", L"L4_3d", L"L4_4d",
};
inline constexpr const wchar_t* kUpperNames[] = {
    L"L0_0u", L"L0_1u", L"L0_2u", L"L0_3u", L"L0_4u", L"L1_0u", L"L1_1u", L"L1_2u", L"L1_3u",
    L"L1_4u", L"L2_0u", L"L2_1u", L"L2_2u", L"L2_3u", L"L2_4u", L"L3_0u", L"L3_1u", L"L3_2u",
    L"L3_3u", L"L3_4u", L"L4_0u", L"L4_1u", L"L4_2u", L"L4_3u", L"L4_4u",
};
inline constexpr const wchar_t* const* kNames[3] = {kSideNames, kLowerNames, kUpperNames};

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
        .Named(kNames[part][kTubes * side + tube])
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
                                 .Named(kNames[0][kTubes * side + tube])
                                 .At(126.0f * static_cast<float>(tube), 0)
                                 .Size(SideWidth(side, tube), 240)
                                 .InMap(kSideMap);
    for (int tube = 0; tube < kTubes; ++tube)
        for (int side = 0; side < kSides; ++side)
            r.rows[step++] = Strip(side, tube, 1, 178, kStripWidth[tube], kLowerMap);
    for (int tube = 0; tube < kTubes; ++tube)
        for (int side = 0; side < kSides; ++side)
            r.rows[step++] = Strip(side, tube, 2, -178, UpperWidth(side, tube), kUpperMap);
    r.rows[step++] = SpriteRow(TextureId::Minigames_TubePuzzle_bottomShadow)
                         .Named(L"BottomShadow")
                         .At(254, 178)
                         .Size(630, 116)
                         .Layer(10);
    r.rows[step++] =
        SpriteRow(TextureId::Minigames_TubePuzzle_topShadow).Named(L"TopShadow").At(254, -178).Size(630, 116).Layer(10);
    r.rows[step++] = SpriteRow(TextureId::Minigames_TubePuzzle_tubeBack).At(249, 0).Size(726, 554).Layer(-1);
    return r;
}
inline constexpr Rows kRows = MakeRows();

} // namespace tube

inline constexpr Look kTubePuzzleAnimLook = MakeLook(tube::kRows.rows);

} // namespace Anims
