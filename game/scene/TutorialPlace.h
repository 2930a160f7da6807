#pragma once
// Where a tutorial box goes when the raised inventory panel takes its own place: the nearest place,
// sideways first, that stays on the screen, above the panel and clear of what the player must click.
#include "core2/Rect.h"
#include "core2/Vector2.h"
#include <vector>

namespace ISpy {

// The shift that moves `box` wholly inside `screen` with its bottom at or above `floor` and clear of
// every rectangle of `keepClear`; the shift that only lifts it above the floor when none is clear.
Core::Vector2 ClearPlaceShift(const Core::Rect& box, const Core::Rect& screen, float floor,
                              const std::vector<Core::Rect>& keepClear);

// A place along the row for a box whose tail points down at it: the sideways shift and how much the
// box covers there (what must stay clear counting twice the room's objects).
struct RowPlace {
    float dx = 0;
    float covered = 0;
};

// The sideways shift that keeps the bubble `box` and its `tail` inside `screen`, the tail over the
// row's span, covering
// the least of `keepClear`, then of `objects`, then nearest its own place.
RowPlace RowPlaceShift(const Core::Rect& box, const Core::Rect& tail, const Core::Rect& screen, const Core::Rect& row,
                       const std::vector<Core::Rect>& keepClear, const std::vector<Core::Rect>& objects);

} // namespace ISpy
