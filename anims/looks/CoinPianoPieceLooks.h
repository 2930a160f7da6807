#pragma once
// Looks of the coin puzzle's pieces (also the matchstick board and the trunk lock's coin places)
// and of the piano lock's board, keys and key glow.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

inline constexpr LookRow kPuzzleCoin0Rows[] = {SpriteRow(TextureId::Minigames_CoinPuzzle_puzzlecoin_0).Size(92, 90)};
inline constexpr LookRow kPuzzleCoin1Rows[] = {SpriteRow(TextureId::Minigames_CoinPuzzle_puzzlecoin_1).Size(96, 90)};
// The board's picture lies above the pieces its user puts on lower layers.
inline constexpr LookRow kCoinBackRows[] = {
    SpriteRow(TextureId::Minigames_CoinPuzzle_coinsBack).Size(744, 498).Layer(120)};
// Two coin places, each 30 layers above its shadow.
inline constexpr LookRow kCircleCoinSmallRows[] = {
    SpriteRow(TextureId::Minigames_TrunkLockPuzzle_coinplace).At(-38, -30).Size(88, 90).Layer(30),
    SpriteRow(TextureId::Minigames_TrunkLockPuzzle_coinplace).At(42, -30).Size(88, 90).Layer(30),
    SpriteRow(TextureId::Minigames_TrunkLockPuzzle_coinplaceshadow).At(-42, -34).Size(78, 76),
    SpriteRow(TextureId::Minigames_TrunkLockPuzzle_coinplaceshadow).At(41, -32).Size(78, 76),
};
inline constexpr LookRow kPianoLockBackRows[] = {
    SpriteRow(TextureId::Minigames_PianoLockPuzzle_pianolockback).Size(726, 554)};
inline constexpr LookRow kpianoglowRows[] = {SpriteRow(TextureId::Minigames_PianoLockPuzzle_pianoglow).Size(51, 51)};
inline constexpr LookRow kpianobutton0Rows[] = {
    SpriteRow(TextureId::Minigames_PianoLockPuzzle_piano_point).Size(36, 36)};
inline constexpr LookRow kpianobutton1Rows[] = {
    SpriteRow(TextureId::Minigames_PianoLockPuzzle_piano_point1).Size(36, 36)};
inline constexpr LookRow kpianobutton2Rows[] = {
    SpriteRow(TextureId::Minigames_PianoLockPuzzle_piano_point2).Size(36, 36)};

inline constexpr Look kPuzzleCoin0Look = MakeLook(kPuzzleCoin0Rows);
inline constexpr Look kPuzzleCoin1Look = MakeLook(kPuzzleCoin1Rows);
inline constexpr Look kCoinBackLook = MakeLook(kCoinBackRows);
inline constexpr Look kCircleCoinSmallLook = MakeLook(kCircleCoinSmallRows);
inline constexpr Look kPianoLockBackLook = MakeLook(kPianoLockBackRows);
inline constexpr Look kpianoglowLook = MakeLook(kpianoglowRows);
inline constexpr Look kpianobutton0Look = MakeLook(kpianobutton0Rows);
inline constexpr Look kpianobutton1Look = MakeLook(kpianobutton1Rows);
inline constexpr Look kpianobutton2Look = MakeLook(kpianobutton2Rows);

} // namespace Anims
