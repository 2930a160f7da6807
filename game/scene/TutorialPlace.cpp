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

Core::Vector2 ClearPlaceShift(const Core::Rect& box, const Core::Rect& screen, float floor,
                              const std::vector<Core::Rect>& keepClear)
{
    const float lift = std::min(0.0f, floor - box.bottom);
    Core::Vector2 best(0, lift);
    float bestCost = std::numeric_limits<float>::max();
    for (float dy = lift; box.top + dy >= screen.top; dy -= kStep)
        for (float dx = -std::floor((box.left - screen.left) / kStep) * kStep; box.right + dx <= screen.right;
             dx += kStep) {
            const float cost = std::abs(dx) + kRiseWeight * (lift - dy);
            if (cost < bestCost && Fits(box.Shifted(dx, dy), screen, floor, keepClear)) {
                best = Core::Vector2(dx, dy);
                bestCost = cost;
            }
        }
    return best;
}

std::optional<Core::Vector2> RowPlaceShift(const Core::Rect& bubble, const Core::Rect& tail, const Core::Rect& screen,
                                           const Core::Rect& row, const std::vector<Core::Rect>& keepClear)
{
    const float from = std::max(screen.left - bubble.left, row.left - tail.left);
    const float to = std::min(screen.right - bubble.right, row.right - tail.right);
    std::optional<Core::Vector2> best;
    float bestCost = std::numeric_limits<float>::max();
    for (float dy = 0; bubble.top + dy >= screen.top && kRiseWeight * -dy < bestCost; dy -= kRowStep)
        for (float dx = std::ceil(from / kRowStep) * kRowStep; dx <= to; dx += kRowStep) {
            const float cost = std::abs(dx) + kRiseWeight * -dy;
            const Core::Rect reach{tail.left + dx, tail.right + dx, tail.top + dy, tail.bottom};
            if (cost < bestCost && Clear(bubble.Shifted(dx, dy), keepClear) && Clear(reach, keepClear)) {
                best = Core::Vector2(dx, dy);
                bestCost = cost;
            }
        }
    return best;
}

} // namespace ISpy
