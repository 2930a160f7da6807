#pragma once
#include <cfloat>

namespace Core {

// Four floats in the order min x, max x, min y, max y (left, right, top, bottom on screen).
struct Rect {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left_, float right_, float top_, float bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_)
    {}

    // The start value of every bounds union: any point widens it.
    static constexpr Rect Empty() { return {FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX}; }

    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }

    // The same rectangle moved by (dx, dy).
    constexpr Rect Shifted(float dx, float dy) const { return {left + dx, right + dx, top + dy, bottom + dy}; }

    // Widens the rectangle so that it contains (x, y).
    constexpr void Include(float x, float y)
    {
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
    }

    // The two share an area (touching edges do not count).
    constexpr bool Overlaps(const Rect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }

    constexpr bool operator==(const Rect& o) const
    {
        return left == o.left && right == o.right && top == o.top && bottom == o.bottom;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

} // namespace Core
