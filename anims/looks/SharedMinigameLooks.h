#pragma once
// Looks of the mini-game visuals that the rest of the game shows: the task card, the ship name
// plate, the inventory lock's latch and the nautical lock's tiles.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// The roll squeezes the caption to 0.3 of its height as it fades and hides the plate at once; the
// unroll undoes both. Keys: time, scale x, scale y, alpha.
inline constexpr float kCaptionKeys[] = {
    0,     1, 1,    1, 0.14f, 1, 0.7454545f, 0.8f, 0.22f, 1, 0.6f, 0.2f, 0.24f, 1, 0.3f, 0,
    0.26f, 1, 0.6f, 0, 0.34f, 1, 0.7454545f, 0.2f, 0.48f, 1, 1,    1,    1,     1, 1,    1,
};
// Keys: time, alpha.
inline constexpr float kMetalKeys[] = {0, 1, 0.02f, 0, 0.46f, 0, 0.48f, 1, 1, 1};
inline constexpr LookRow kShoperCardRows[] = {
    LabelRow("fonts/FontHO.bin")
        .Text(L"Text Label")
        .Box(190, 25)
        .Align(2, 1)
        .Named(L"CaptionLabel")
        .At(0, 3)
        .Layer(2)
        .Track(ScaleAlphaKeys(kCaptionKeys)),
    // Drawn at the card's size, not the picture's.
    SpriteRow(TextureId::ui_gamewindow_plate).Named(L"Metal").At(0, 0).Size(236, 54).Track(AlphaKeys(kMetalKeys)),
};
inline constexpr Look kShoperCardAnimLook = MakeLook(kShoperCardRows, Timeline(1, 0, kWaits));
// The two halves of the timeline that the card plays, in seconds.
inline constexpr float kRollStart = 0.0f;
inline constexpr float kRollEnd = 0.24f;
inline constexpr float kUnrollEnd = 0.48f;

// Two names written on top of each other, one pixel apart, cross-fading over the whole timeline.
inline constexpr float kFirstNameKeys[] = {0, 1, 1, 0};
inline constexpr float kSecondNameKeys[] = {0, 0, 1, 1};
inline constexpr LookRow kShipNameRow = LabelRow("fonts/pellmor.bin").Box(220, 40).Align(2, 2).Angle(-0.3490658f);
inline constexpr LookRow kKorvaneToPellmorRows[] = {
    LookRow(kShipNameRow).Key(L"Texts.Korvane").At(-9, 2).Track(AlphaKeys(kFirstNameKeys)),
    LookRow(kShipNameRow).Key(L"Texts.Pellmor").At(-9, 1).Alpha(0).Track(AlphaKeys(kSecondNameKeys)),
};
inline constexpr Look kKorvaneToPellmorLook = MakeLook(kKorvaneToPellmorRows, Timeline(3, 0, kPlays));

// The picture's centre lies up and left of the origin, which is the pivot the lock turns it about.
inline constexpr LookRow klatchRows[] = {SpriteRow(TextureId::ui_gamewindow_latch).At(-14, -44).Size(68, 132)};
inline constexpr Look klatchLook = MakeLook(klatchRows);

inline constexpr LookRow kLockTile0Rows[] = {
    SpriteRow(TextureId::Insets_References_AWD_NauticalLock_tile0).Size(106, 178)};
inline constexpr LookRow kLockTile1Rows[] = {
    SpriteRow(TextureId::Insets_References_AWD_NauticalLock_tile1).Size(106, 178)};
inline constexpr LookRow kLockTile2Rows[] = {
    SpriteRow(TextureId::Insets_References_AWD_NauticalLock_tile2).Size(106, 178)};
inline constexpr LookRow kLockTile3Rows[] = {
    SpriteRow(TextureId::Insets_References_AWD_NauticalLock_tile3).Size(106, 178)};
inline constexpr LookRow kLockTile4Rows[] = {
    SpriteRow(TextureId::Insets_References_AWD_NauticalLock_tile4).Size(106, 178)};
inline constexpr Look kLockTile0Look = MakeLook(kLockTile0Rows);
inline constexpr Look kLockTile1Look = MakeLook(kLockTile1Rows);
inline constexpr Look kLockTile2Look = MakeLook(kLockTile2Rows);
inline constexpr Look kLockTile3Look = MakeLook(kLockTile3Rows);
inline constexpr Look kLockTile4Look = MakeLook(kLockTile4Rows);

} // namespace Anims
