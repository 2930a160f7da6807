#include "game/scene/TutorialPlace.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace ISpy {

namespace {

constexpr float kStep = 16.0f;
// Rising costs more than a step aside: the box stays near the button it points at.
constexpr float kRiseWeight = 1.5f;

bool Fits(const Core::Rect& r, const Core::Rect& screen, float floor, const std::vector<Core::Rect>& keepClear)
{
    if (r.left < screen.left || r.right > screen.right || r.top < screen.top || r.bottom > floor) return false;
    return std::none_of(keepClear.begin(), keepClear.end(), [&](const Core::Rect& k) { return r.Overlaps(k); });
}

Core::Rect Shifted(const Core::Rect& r, float dx, float dy)
{
    return {r.left + dx, r.right + dx, r.top + dy, r.bottom + dy};
}

// Each place counts by the share of itself covered: a strip off a tall door is better than a small
// box hidden wholly.
float CoveredShare(const Core::Rect& r, const std::vector<Core::Rect>& places)
{
    float share = 0;
    for (const Core::Rect& p : places) {
        const float w = std::min(r.right, p.right) - std::max(r.left, p.left);
        const float h = std::min(r.bottom, p.bottom) - std::max(r.top, p.top);
        if (w > 0 && h > 0) share += w * h / std::max(1.0f, p.Width() * p.Height());
    }
    return share;
}

// What must stay clear counts twice the room's objects: the hint wheel's rim may lose a strip to the
// box rather than the object the player needs next lose itself wholly.
float Covered(const Core::Rect& r, const std::vector<Core::Rect>& keepClear, const std::vector<Core::Rect>& objects)
{
    constexpr float kKeepClearWeight = 2.0f;
    return kKeepClearWeight * CoveredShare(r, keepClear) + CoveredShare(r, objects);
}

} // namespace

RowPlace RowPlaceShift(const Core::Rect& box, const Core::Rect& tail, const Core::Rect& screen, const Core::Rect& row,
                       const std::vector<Core::Rect>& keepClear, const std::vector<Core::Rect>& objects)
{
    const float from = std::max({screen.left - box.left, screen.left - tail.left, row.left - tail.left});
    const float to = std::min({screen.right - box.right, screen.right - tail.right, row.right - tail.right});
    RowPlace best{0, std::numeric_limits<float>::max()};
    for (float dx = std::ceil(from); dx <= to; dx += 1.0f) {
        const float covered =
            Covered(Shifted(box, dx, 0), keepClear, objects) + Covered(Shifted(tail, dx, 0), keepClear, objects);
        if (covered < best.covered || (covered == best.covered && std::abs(dx) < std::abs(best.dx)))
            best = {dx, covered};
    }
    if (best.covered == std::numeric_limits<float>::max())
        best = {0, Covered(box, keepClear, objects) + Covered(tail, keepClear, objects)};
    return best;
}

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
            if (cost < bestCost && Fits(Shifted(box, dx, dy), screen, floor, keepClear)) {
                best = Core::Vector2(dx, dy);
                bestCost = cost;
            }
        }
    return best;
}

} // namespace ISpy
