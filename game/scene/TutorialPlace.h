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

} // namespace ISpy
