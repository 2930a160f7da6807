/*
 * Describes the pictures of two puzzles as constant rows, each table wrapped by MakeLook into a
 * look without a timeline. The tile rows give just a texture and a size: where a tile stands and
 * on which layer is left to the code that uses it. The boards do fix their layers, and a tile's
 * layer has to be chosen to fit them.
 */
#pragma once
// Looks of the slide puzzle's 18 tiles, its two boards, the opened box and the note, and of the
// trunk lock's back plate and two coin faces.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// The name is pasted into the texture id and both constants, so slide2_2 yields kslide2_2Rows and
// kslide2_2Look. Sizes are passed per tile because they differ by a unit or two.
#define QUENLITH_SLIDE_TILE_ROWS(name, w, h) \
    inline constexpr LookRow k##name##Rows[] = { \
        SpriteRow(TextureId::Minigames_SlidePuzzle_SlideButtons_##name).Size(w, h)}; \
    inline constexpr Look k##name##Look = MakeLook(k##name##Rows);

// The height of slide2_2 is the float 150.00660705566406 of the picture's own data.
QUENLITH_SLIDE_TILE_ROWS(slide2_2, 151, 150.0066f)
QUENLITH_SLIDE_TILE_ROWS(slide2_1, 152, 151)
QUENLITH_SLIDE_TILE_ROWS(slide2_0, 152, 151)
QUENLITH_SLIDE_TILE_ROWS(slide1_2, 151, 151)
QUENLITH_SLIDE_TILE_ROWS(slide1_1, 152, 151)
QUENLITH_SLIDE_TILE_ROWS(slide1_0, 152, 151)
QUENLITH_SLIDE_TILE_ROWS(slide0_2, 151, 151)
QUENLITH_SLIDE_TILE_ROWS(slide0_1, 152, 151)
QUENLITH_SLIDE_TILE_ROWS(slide0_0, 152, 151)
QUENLITH_SLIDE_TILE_ROWS(orion2_2, 150, 151)
QUENLITH_SLIDE_TILE_ROWS(orion2_1, 150, 151)
QUENLITH_SLIDE_TILE_ROWS(orion2_0, 149, 151)
QUENLITH_SLIDE_TILE_ROWS(orion1_2, 150, 152)
QUENLITH_SLIDE_TILE_ROWS(orion1_1, 150, 151)
QUENLITH_SLIDE_TILE_ROWS(orion1_0, 149, 152)
QUENLITH_SLIDE_TILE_ROWS(orion0_2, 150, 151)
QUENLITH_SLIDE_TILE_ROWS(orion0_1, 150, 151)
QUENLITH_SLIDE_TILE_ROWS(orion0_0, 150, 152)

#undef QUENLITH_SLIDE_TILE_ROWS

// The tiles lie between the lower (800) and upper (810) pictures of the second board.
inline constexpr LookRow kUpSlideRows[] = {
    SpriteRow(TextureId::Minigames_SlidePuzzle_UpSlide).Size(528, 530).Layer(802),
    SpriteRow(TextureId::Minigames_SlidePuzzle_DownSlide).Size(476, 476).Layer(801)};
// Layers 801 to 809 are free between these two pictures. The first board's pictures sit on 801 and
// 802, with no whole layer between them.
inline constexpr LookRow kUpSlide2Rows[] = {
    SpriteRow(TextureId::Minigames_SlidePuzzle_UpSlide2).Size(726, 552).Layer(810),
    SpriteRow(TextureId::Minigames_SlidePuzzle_DownSlide2).Size(706, 524).Layer(800)};
// The note's backing lies under the box picture and within its outline: x -266 to 260 against -351
// to 351. It therefore shows just where the box picture is transparent.
inline constexpr LookRow kopenSlideRows[] = {
    SpriteRow(TextureId::Minigames_SlidePuzzle_openSlide).Size(702, 520),
    SpriteRow(TextureId::Minigames_SlidePuzzle_noteback).At(-3, 4).Size(526, 492).Layer(-1)};
inline constexpr LookRow kslidernoteRows[] = {SpriteRow(TextureId::Minigames_SlidePuzzle_slidernote).Size(420, 290)};
// Layer 30 lifts the top well above the plate, leaving layers between them for other pieces.
inline constexpr LookRow ktrunklockBackRows[] = {
    SpriteRow(TextureId::Minigames_TrunkLockPuzzle_trunklockBack).Size(730, 552),
    SpriteRow(TextureId::Minigames_TrunkLockPuzzle_trunklockTop).At(1, 6).Size(404, 394).Layer(30)};
// Both coin faces have the same size, so swapping one for the other causes no jump.
inline constexpr LookRow ktrunkcoin1Rows[] = {SpriteRow(TextureId::Minigames_TrunkLockPuzzle_trunkcoin1).Size(72, 72)};
inline constexpr LookRow ktrunkcoin2Rows[] = {SpriteRow(TextureId::Minigames_TrunkLockPuzzle_trunkcoin2).Size(72, 72)};

inline constexpr Look kUpSlideLook = MakeLook(kUpSlideRows);
inline constexpr Look kUpSlide2Look = MakeLook(kUpSlide2Rows);
inline constexpr Look kopenSlideLook = MakeLook(kopenSlideRows);
inline constexpr Look kslidernoteLook = MakeLook(kslidernoteRows);
inline constexpr Look ktrunklockBackLook = MakeLook(ktrunklockBackRows);
inline constexpr Look ktrunkcoin1Look = MakeLook(ktrunkcoin1Rows);
inline constexpr Look ktrunkcoin2Look = MakeLook(ktrunkcoin2Rows);

} // namespace Anims
