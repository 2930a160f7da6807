/*
 * Finds how far a tutorial box must move to stand clear of given rectangles, by trying shifts on a
 * grid and keeping the cheapest that passes a test. NearestShift does the search; the two place
 * functions turn their rectangles into its limits and its test. They move nothing themselves: the
 * caller applies the shift.
 */
#include "game/scene/TutorialPlace.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace ISpy {

namespace {

constexpr float kStep = 16.0f;
// Rising costs more than a step aside: the box stays near the button it points at.
constexpr float kRiseWeight = 1.5f;

// A box about the row fits its place more closely: the gaps between the room's objects are narrow.
constexpr float kRowStep = 4.0f;

bool Clear(const Core::Rect& r, const std::vector<Core::Rect>& keepClear)
{
    return std::none_of(keepClear.begin(), keepClear.end(), [&](const Core::Rect& k) { return r.Overlaps(k); });
}

bool Fits(const Core::Rect& r, const Core::Rect& screen, float floor, const std::vector<Core::Rect>& keepClear)
{
    if (r.left < screen.left || r.right > screen.right || r.top < screen.top || r.bottom > floor) return false;
    return Clear(r, keepClear);
}

} // namespace

std::optional<Core::Vector2> NearestShift(const ShiftSearch& search, const std::function<bool(Core::Vector2)>& fits)
{
    // With a step of 16 and a leftDx of -50 a row starts at -48, so dx 0 is among its tries when
    // the limits allow it. Once a shift costing 32 is found, the row 16 up (24) is still searched,
    // but the row 32 up (48) is not.
    std::optional<Core::Vector2> best;
    float bestCost = std::numeric_limits<float>::max();
    // A higher row costs at least its rise: once that reaches the best, no place above is nearer.
    for (float dy = search.firstDy; dy >= search.topDy && kRiseWeight * (search.firstDy - dy) < bestCost;
         dy -= search.step)
        for (float dx = std::ceil(search.leftDx / search.step) * search.step; dx <= search.rightDx; dx += search.step) {
            const float cost = std::abs(dx) + kRiseWeight * (search.firstDy - dy);
            if (cost < bestCost && fits(Core::Vector2(dx, dy))) {
                best = Core::Vector2(dx, dy);
                bestCost = cost;
            }
        }
    return best;
}

Core::Vector2 ClearPlaceShift(const Core::Rect& box, const Core::Rect& screen, float floor,
                              const std::vector<Core::Rect>& keepClear, const std::function<bool(Core::Vector2)>& aims)
{
    // Not above 0, so the box is never lowered: one ending at 700 over a floor of 620 starts at
    // -80, one ending at 600 starts at 0.
    const float lift = std::min(0.0f, floor - box.bottom);
    const ShiftSearch search{kStep, lift, screen.top - box.top, screen.left - box.left, screen.right - box.right};
    const auto fits = [&](Core::Vector2 d) { return Fits(box.Shifted(d.x, d.y), screen, floor, keepClear); };
    if (aims)
        if (const auto aimed = NearestShift(search, [&](Core::Vector2 d) { return fits(d) && aims(d); })) return *aimed;
    return NearestShift(search, fits).value_or(Core::Vector2(0, lift));
}

std::optional<Core::Vector2> RowPlaceShift(const Core::Rect& bubble, const Core::Rect& tail, const Core::Rect& screen,
                                           const Core::Rect& row, const std::vector<Core::Rect>& keepClear)
{
    // Sideways the tighter of two limits holds, the bubble's on the screen and the tail's on the
    // row, so the test below need not check either.
    const ShiftSearch search{kRowStep, 0.0f, screen.top - bubble.top,
                             std::max(screen.left - bubble.left, row.left - tail.left),
                             std::min(screen.right - bubble.right, row.right - tail.right)};
    return NearestShift(search, [&](Core::Vector2 d) {
        // The bottom is not shifted: a tail from 500 to 540 raised by 40 is tested as 460 to 540,
        // the length it has once grown.
        const Core::Rect reach{tail.left + d.x, tail.right + d.x, tail.top + d.y, tail.bottom};
        return Clear(bubble.Shifted(d.x, d.y), keepClear) && Clear(reach, keepClear);
    });
}

} // namespace ISpy
