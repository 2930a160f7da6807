#pragma once
// Where a tutorial box goes when the raised inventory panel takes its own place: the nearest place,
// sideways first, that stays on the screen, above the panel and clear of what the player must click.
#include "core2/Rect.h"
#include "core2/Vector2.h"
#include <functional>
#include <optional>
#include <vector>

namespace ISpy {

// Where the search for a place looks: rows of shifts from `firstDy` up to `topDy` (dy falls as the
// box rises), each row the multiples of `step` from `leftDx` to `rightDx`.
struct ShiftSearch {
    float step = 1.0f;
    float firstDy = 0.0f;
    float topDy = 0.0f;
    float leftDx = 0.0f;
    float rightDx = 0.0f;
};

// The nearest shift of `search` that `fits`, nearness being the step aside plus one and a half times
// the rise above the first row (the earlier row, then the leftmost, on a tie). None when none fits.
std::optional<Core::Vector2> NearestShift(const ShiftSearch& search, const std::function<bool(Core::Vector2)>& fits);

// The shift that moves `box` wholly inside `screen` with its bottom at or above `floor` and clear of
// every rectangle of `keepClear`; the shift that only lifts it above the floor when none is clear.
// With `aims`, the nearest such shift that `aims` takes too, when there is one.
Core::Vector2 ClearPlaceShift(const Core::Rect& box, const Core::Rect& screen, float floor,
                              const std::vector<Core::Rect>& keepClear,
                              const std::function<bool(Core::Vector2)>& aims = {});

// The shift for a box that points down at the row from `bubble` just above it, its `tail` on the
// row's top: the nearest, sideways first, that keeps the bubble on `screen` and the tail over the
// row's span, both clear of every rectangle of `keepClear`; the tail reaches down to the row from
// the raised bubble (it grows by the rise). None when no place is clear.
std::optional<Core::Vector2> RowPlaceShift(const Core::Rect& bubble, const Core::Rect& tail, const Core::Rect& screen,
                                           const Core::Rect& row, const std::vector<Core::Rect>& keepClear);

} // namespace ISpy
