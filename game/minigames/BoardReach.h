#pragma once
// A number a puzzle keeps in its saved state may be anything a damaged or hostile file holds. A
// board takes a saved position only within reach of the screen and a count only up to what play
// could reach; a float goes back into a record's whole number through one checked conversion.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace Minigames {

// Pixels from the screen's centre: far beyond any board (the screen is 1024 x 768), far below
// where a float loses whole pixels or a sum of two positions overflows.
inline constexpr std::int32_t kBoardReach = 8192;
// Moves and requests counted in play: more than any player makes, far below the int limit.
inline constexpr std::int32_t kCountLimit = 1000000;

constexpr bool WithinReach(std::int32_t v) { return v >= -kBoardReach && v <= kBoardReach; }
constexpr bool WithinReach(std::int32_t x, std::int32_t y) { return WithinReach(x) && WithinReach(y); }
constexpr bool IsCount(std::int32_t v) { return v >= 0 && v <= kCountLimit; }

// v truncated toward zero, when that whole number lies in [low, high]; none otherwise (also for a
// value that is no number).
inline std::optional<std::int32_t> CheckedWhole(float v, std::int32_t low, std::int32_t high)
{
    // A double holds every int exactly, so the bounds compare without rounding.
    const double whole = std::trunc(static_cast<double>(v));
    if (!(whole >= low && whole <= high)) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

// A position as a record keeps it: whole pixels, held within reach (a value that is no number
// keeps 0).
inline std::int32_t StoredCoordinate(float v)
{
    if (std::isnan(v)) return 0;
    const auto reach = static_cast<float>(kBoardReach);
    return CheckedWhole(std::clamp(v, -reach, reach), -kBoardReach, kBoardReach).value_or(0);
}

} // namespace Minigames
