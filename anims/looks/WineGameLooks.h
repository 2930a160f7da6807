/*
 * Lays out the whole wine board as one constant table that becomes a single look. The rows of the
 * three bottles are mixed in one list, and two things sort them out: the map index groups parts by
 * kind, and the name gives the bottle and, for wine, the level. Layers decide what covers what,
 * from the hit masks at -1 up to the glass at 13.
 */
#pragma once
// The wine board: per bottle its glass, caustic, glow, capacity label, one wine picture per level
// (level n shows texture n - 1) and hit mask; the back first and a glare on the first bottle.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

namespace wine {

// The maps, in the board's declaration order.
inline constexpr int kGlassMap = 0;
// The caustics of the second and third bottles start at alpha 0, while the first bottle's starts
// visible.
inline constexpr int kCausticMap = 1;
// The glow is centred on its glass to within a unit and is larger, 134 x 450 against 122 x 440 for
// the first bottle, so a rim shows around it.
inline constexpr int kGlowMap = 2;
// Holds 8, 5 and 3 pictures for the three bottles. Levels start at 1, so an empty bottle has no
// picture of its own.
inline constexpr int kWineMap = 3;
inline constexpr int kNumbersMap = 4;
// A mask matches its bottle's glass in position and, within two units, in size; move or resize
// both together.
inline constexpr int kMaskMap = 5;

// Layer and map are neighbouring ints, so swapping them still compiles. The back and the glare
// skip this helper because they have neither a name nor a map.
constexpr LookRow Part(TextureId id, const wchar_t* name, float x, float y, float w, float h, int layer, int map)
{
    return SpriteRow(id).Named(name).At(x, y).Size(w, h).Layer(layer).InMap(map);
}

using T = TextureId;

// The first bottle's wine pictures share a bottom edge while their centres climb: level 1 ends at
// 196 + 54 / 2 = 223 and level 8 at 115 + 216 / 2 = 223. When changing a height, shift y by half
// the difference. Their layers rise from 3 to 10, so a fuller level covers the lower ones.
inline constexpr LookRow kRows[] = {
    SpriteRow(T::Minigames_DivideWine_divideWineBack).Size(728, 554),
    Part(T::Minigames_DivideWine_glass0, L"glass0", -124, 7, 122, 440, 13, kGlassMap),
    Part(T::Minigames_DivideWine_caustic0, L"caustic0", -207, 214, 124, 72, 1, kCausticMap),
    SpriteRow(T::Minigames_DivideWine_bottleblic).At(-100, 46).Size(34, 342).Layer(1),
    Part(T::Minigames_DivideWine_bottleGlow0, L"bottleGlow0", -123, 7, 134, 450, 2, kGlowMap),
    Part(T::Minigames_DivideWine_bottleNumbers0, L"bottleNumbers0", -211, 109, 20, 200, 6, kNumbersMap),
    Part(T::Minigames_DivideWine_wine0_0, L"wine0_1", -123, 196, 118, 54, 3, kWineMap),
    Part(T::Minigames_DivideWine_wine0_1, L"wine0_2", -123, 188, 118, 70, 4, kWineMap),
    Part(T::Minigames_DivideWine_wine0_2, L"wine0_3", -123, 175, 118, 96, 5, kWineMap),
    Part(T::Minigames_DivideWine_wine0_3, L"wine0_4", -123, 165, 118, 118, 6, kWineMap),
    Part(T::Minigames_DivideWine_wine0_4, L"wine0_5", -123, 152, 118, 142, 7, kWineMap),
    Part(T::Minigames_DivideWine_wine0_5, L"wine0_6", -123, 140, 118, 166, 8, kWineMap),
    Part(T::Minigames_DivideWine_wine0_6, L"wine0_7", -123, 128, 118, 190, 9, kWineMap),
    Part(T::Minigames_DivideWine_wine0_7, L"wine0_8", -123, 115, 118, 216, 10, kWineMap),
    Part(T::Minigames_DivideWine_glass1, L"glass1", 64, 82, 82, 252, 13, kGlassMap),
    Part(T::Minigames_DivideWine_caustic1, L"caustic1", 29, 201, 122, 60, 1, kCausticMap).Alpha(0),
    Part(T::Minigames_DivideWine_bottleGlow1, L"bottleGlow1", 64, 82, 92, 262, 2, kGlowMap),
    Part(T::Minigames_DivideWine_wine1_0, L"wine1_1", 65, 68, 56, 42, 3, kWineMap),
    Part(T::Minigames_DivideWine_wine1_1, L"wine1_2", 65, 58, 62, 62, 4, kWineMap),
    Part(T::Minigames_DivideWine_wine1_2, L"wine1_3", 65, 49, 64, 80, 0, kWineMap),
    Part(T::Minigames_DivideWine_wine1_3, L"wine1_4", 65, 38, 64, 102, 5, kWineMap),
    Part(T::Minigames_DivideWine_wine1_4, L"wine1_5", 65, 28, 64, 122, 6, kWineMap),
    Part(T::Minigames_DivideWine_bottleNumbers1, L"bottleNumbers1", 6, 24, 22, 120, 6, kNumbersMap),
    Part(T::Minigames_DivideWine_glass2, L"glass2", 195, 82, 82, 252, 13, kGlassMap),
    Part(T::Minigames_DivideWine_bottleGlow2, L"bottleGlow2", 194, 82, 92, 262, 2, kGlowMap),
    Part(T::Minigames_DivideWine_caustic2, L"caustic2", 174, 204, 128, 66, 1, kCausticMap).Alpha(0),
    Part(T::Minigames_DivideWine_wine2_0, L"wine2_1", 195, 26, 56, 34, 3, kWineMap),
    Part(T::Minigames_DivideWine_wine2_1, L"wine2_2", 195, 16, 64, 56, 4, kWineMap),
    Part(T::Minigames_DivideWine_wine2_2, L"wine2_3", 195, 5, 64, 78, 5, kWineMap),
    Part(T::Minigames_DivideWine_bottleNumbers2, L"bottleNumbers2", 135, 6, 24, 76, 6, kNumbersMap),
    Part(T::Minigames_DivideWine_glassmask0, L"mask0", -124, 7, 124, 440, -1, kMaskMap),
    Part(T::Minigames_DivideWine_glassmask1, L"mask1", 64, 82, 82, 252, -1, kMaskMap),
    Part(T::Minigames_DivideWine_glassmask2, L"mask2", 195, 82, 82, 252, -1, kMaskMap),
};

} // namespace wine

// The look has no timeline, so changing levels is up to the code that reaches the rows through
// their maps.
inline constexpr Look kWineGameLook = MakeLook(wine::kRows);

} // namespace Anims
