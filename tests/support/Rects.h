#pragma once
#include "core2/Rect.h"

namespace testsupport {

// Two rectangles share an area (touching edges do not count).
inline bool Overlap(const Core::Rect& a, const Core::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace testsupport
