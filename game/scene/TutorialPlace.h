#pragma once
// Where a tutorial box goes when the raised inventory panel takes its own place: the nearest place,
// sideways first, that stays on the screen, above the panel and clear of what the player must click.
#include "core2/Rect.h"
#include "core2/Vector2.h"
#include <optional>
#include <vector>

namespace ISpy {

// The shift that moves `box` wholly inside `screen` with its bottom at or above `floor` and clear of
// every rectangle of `keepClear`; the shift that only lifts it above the floor when none is clear.
Core::Vector2 ClearPlaceShift(const Core::Rect& box, const Core::Rect& screen, float floor,
                              const std::vector<Core::Rect>& keepClear);

// The shift for a box that points down at the row from `bubble` just above it, its `tail` on the
// row's top: the nearest, sideways first, that keeps the bubble on `screen` and the tail over the
// row's span, both clear of every rectangle of `keepClear`; the tail reaches down to the row from
// the raised bubble (it grows by the rise). None when no place is clear.
std::optional<Core::Vector2> RowPlaceShift(const Core::Rect& bubble, const Core::Rect& tail, const Core::Rect& screen,
                                           const Core::Rect& row, const std::vector<Core::Rect>& keepClear);

} // namespace ISpy
