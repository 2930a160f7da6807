#pragma once
// Places and numbers the puzzle boards and the screens share: the screen is 1024 x 768 and a board
// is laid out around its centre.
#include "core2/Vector2.h"

#include <cstdint>
#include <numbers>

namespace Minigames {

inline constexpr float kScreenWidth = 1024.0f;
inline constexpr float kScreenHeight = 768.0f;
inline constexpr Core::Vector2 kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};
// Where a piece waits while it is not shown.
inline constexpr Core::Vector2 kOutOfSight{-1000, -1000};
// Where pieces that fly onto the board start, below it.
inline constexpr Core::Vector2 kArrivalStart{0, 500};
// A board's background lies behind its pieces, raised from the screen's centre like the board.
inline constexpr std::int32_t kBackgroundLayer = -2;
inline constexpr float kBoardRise = 50.0f;
inline constexpr Core::Vector2 kBackgroundAt{0, -kBoardRise};
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kHalfTurn = kPi / 2;
// A room shows its inventory row over the screen's foot this high.
inline constexpr float kInventoryRowCover = 48.0f;
// How low words over a puzzle may reach on the screen: to the top of the inventory row where the
// host shows one, else to the screen's foot. Puzzle lines and the remark bubble both keep above it.
constexpr float LinesFloor(bool rowShown) { return kScreenHeight - (rowShown ? kInventoryRowCover : 0.0f); }

} // namespace Minigames
