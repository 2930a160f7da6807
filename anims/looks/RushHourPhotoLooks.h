#pragma once
// Looks of the rush-hour ships (a shadow under the ship, both centred off the piece's origin), the
// board back and the invisible cell square; of the photo jigsaw's three level cards (the level-1
// and level-2 cards with their captions) and its two backgrounds.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

#define QUENLITH_SHIP_LOOK(name, sx, sy, sw, sh, x, y, w, h) \
    inline constexpr LookRow k##name##Rows[] = { \
        SpriteRow(TextureId::Minigames_RushHourPuzzle_##name##_shadow).At(sx, sy).Size(sw, sh).Named(L"shadow"), \
        SpriteRow(TextureId::Minigames_RushHourPuzzle_##name).At(x, y).Size(w, h).Layer(1).Named(L"ship")}; \
    inline constexpr Look k##name##Look = MakeLook(k##name##Rows);

QUENLITH_SHIP_LOOK(ship3right, -2, 5, 220, 68, -3, 5, 218, 68)
QUENLITH_SHIP_LOOK(ship3left, -3, 6, 218, 68, -3, 6, 218, 68)
// The shadow is drawn one pixel smaller than its 70 x 226 picture.
QUENLITH_SHIP_LOOK(ship3down, -6, 0, 69, 225, -6, 0, 70, 226)
QUENLITH_SHIP_LOOK(ship32right, -1, 6, 226, 68, -1, 6, 226, 68)
QUENLITH_SHIP_LOOK(ship2up, -7, 0, 76, 152, -7, 0, 76, 152)
QUENLITH_SHIP_LOOK(ship2left, 3, 5, 152, 72, 3, 5, 152, 72)
QUENLITH_SHIP_LOOK(ship23up, -25, 4, 100, 160, -25, 4, 100, 160)
QUENLITH_SHIP_LOOK(ship22up, -6, 2, 78, 148, -6, 2, 78, 148)

#undef QUENLITH_SHIP_LOOK

inline constexpr LookRow krushhourBackRows[] = {
    SpriteRow(TextureId::Minigames_RushHourPuzzle_rushhourBack).Size(726, 552)};
inline constexpr LookRow kanimRushHourSlotRows[] = {SpriteRow(TextureId::black_hole).Size(70, 70).Alpha(0)};
inline constexpr Look krushhourBackLook = MakeLook(krushhourBackRows);
inline constexpr Look kanimRushHourSlotLook = MakeLook(kanimRushHourSlotRows);

namespace photo {

// A caption of the level-1 card: centred both ways in its box, wrapped.
constexpr LookRow Caption(const char* font, const wchar_t* key, float x, float y, float w, float h)
{
    return LabelRow(font).Key(key).Box(w, h).Align(2, 2).Wrap().At(x, y);
}

} // namespace photo

// The cards draw their picture with its top-left corner at the origin (level 1: one pixel off).
inline constexpr LookRow kPhoto0Rows[] = {
    SpriteRow(TextureId::Minigames_PhotoPuzzle_photopuzzle_0).At(373, 274).Size(746, 548)};
inline constexpr LookRow kPhoto1Rows[] = {
    SpriteRow(TextureId::Minigames_PhotoPuzzle_photopuzzle_1).At(341, 229).Size(680, 456),
    photo::Caption("fonts/PPminigame2.bin", L"Texts.photolevel1_1", 452, 84, 340, 31).Named(L"st1"),
    photo::Caption("fonts/PPminigame2.bin", L"Texts.photolevel1_0", 180, 139, 304, 56).Named(L"st2"),
    photo::Caption("fonts/PPminigame2.bin", L"Texts.photolevel1_3", 463, 377, 366, 27).Named(L"st3"),
    photo::Caption("fonts/PPminigame2.bin", L"Texts.photolevel1_2", 336, 241, 603, 200).Named(L"st4"),
    photo::Caption("fonts/PPminigame2.bin", L"Texts.photolevel1_5", 464, 413, 369, 27).Named(L"st5"),
    photo::Caption("fonts/PPminigame1.bin", L"Texts.photolevel1_4", 456, 54, 374, 43).Named(L"st6")};
inline constexpr LookRow kPhoto2Rows[] = {
    SpriteRow(TextureId::Minigames_PhotoPuzzle_photopuzzle_2).At(285, 192).Size(570, 384),
    photo::Caption("fonts/PPminigame3.bin", L"Texts.photolevel2", 285, 193, 444, 346)};
inline constexpr LookRow kphotopuzzleBack_0Rows[] = {
    SpriteRow(TextureId::Minigames_PhotoPuzzle_photopuzzleBack_0).Size(1024, 768)};
inline constexpr LookRow kphotopuzzleBack_1Rows[] = {
    SpriteRow(TextureId::Minigames_PhotoPuzzle_photopuzzleBack_1).Size(1024, 768)};

inline constexpr Look kPhoto0Look = MakeLook(kPhoto0Rows);
inline constexpr Look kPhoto1Look = MakeLook(kPhoto1Rows);
inline constexpr Look kPhoto2Look = MakeLook(kPhoto2Rows);
inline constexpr Look kphotopuzzleBack_0Look = MakeLook(kphotopuzzleBack_0Rows);
inline constexpr Look kphotopuzzleBack_1Look = MakeLook(kphotopuzzleBack_1Rows);

} // namespace Anims
