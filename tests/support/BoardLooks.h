#pragma once
// What a player finds on a board by its look, read from the quads one frame drew: pieces by the
// colour they are drawn in, a picture by where it lies at rest and then wherever it is drawn, a
// part by the middle of its bounds; and the slow carry that lets a lifted piece turn under the
// pointer before it is let go.
#include "core2/Component.h"
#include "core2/Rect.h"
#include "core2/Vector2.h"
#include "platform/HeadlessEngine.h"
#include "support/PixelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace testsupport {

using Quads = std::vector<platform::RecordedQuad>;

// The quads of the next frame `draw` draws, and only those.
inline Quads DrawnFrame(platform::HeadlessEngine& engine, const std::function<void()>& draw)
{
    engine.ForgetQuads();
    return FrameQuads(engine, draw);
}

// The frame saved as "<name>.png" into $QUENLITH_SCREEN_PNGS when that names a folder.
inline void SaveFrameIfAsked(platform::HeadlessEngine& engine, const std::function<void()>& draw,
                             const std::string& name)
{
    if (const char* dir = std::getenv("QUENLITH_SCREEN_PNGS"))
        SaveFramePng(engine, draw, std::string(dir) + "/" + name + ".png");
}

inline Core::Vector2 Middle(Core::CComponent& part)
{
    const Core::Rect b = part.GetBounds();
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// How far the quad reaches across (down: up and down) the screen.
inline float QuadSpan(const platform::RecordedQuad& recorded, bool down)
{
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const auto& v : recorded.quad.v) {
        low = std::min(low, down ? v.y : v.x);
        high = std::max(high, down ? v.y : v.x);
    }
    return high - low;
}
inline float QuadWidth(const platform::RecordedQuad& recorded) { return QuadSpan(recorded, false); }
inline float QuadHeight(const platform::RecordedQuad& recorded) { return QuadSpan(recorded, true); }

// The middles of the quads drawn (not see-through) in that colour (its alpha byte left out), with
// their places in the drawing order.
struct Seen {
    Core::Vector2 at;
    std::size_t order;
};
inline std::vector<Seen> DrawnInColour(const Quads& quads, std::uint32_t colour)
{
    std::vector<Seen> seen;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const std::uint32_t col = quads[i].quad.v[0].col;
        if ((col & 0x00FFFFFF) == (colour & 0x00FFFFFF) && (col >> 24) > 0) seen.push_back({QuadMiddle(quads[i]), i});
    }
    return seen;
}

// Some quad drawn after the one at `order` lies with its middle within `near` of the point: the
// thing drawn at `order` is covered there. A quad drawn at alpha 0 covers nothing.
inline bool CoveredAfter(const Quads& quads, std::size_t order, Core::Vector2 at, float near)
{
    for (std::size_t i = order + 1; i < quads.size(); ++i) {
        if ((quads[i].quad.v[0].col >> 24) == 0) continue;
        const Core::Vector2 m = QuadMiddle(quads[i]);
        const float dx = m.x - at.x, dy = m.y - at.y;
        if (dx * dx + dy * dy < near * near && QuadWidth(quads[i]) > near) return true;
    }
    return false;
}

// The picture drawn as wide as the box with its middle inside it: a pan at rest, told from the
// larger pictures behind it.
inline HTEXTURE PictureFilling(const Quads& quads, const Core::Rect& box)
{
    HTEXTURE best = 0;
    float bestMiss = std::numeric_limits<float>::max();
    for (const auto& q : quads) {
        const Core::Vector2 m = QuadMiddle(q);
        if (m.x <= box.left || m.x >= box.right || m.y <= box.top || m.y >= box.bottom) continue;
        const float miss = std::abs(QuadWidth(q) - (box.right - box.left));
        if (miss < bestMiss) {
            bestMiss = miss;
            best = q.quad.tex;
        }
    }
    return best;
}

// The highest top edge of what is drawn with that picture (max float when nothing is).
inline float TopOf(const Quads& quads, HTEXTURE picture)
{
    float top = std::numeric_limits<float>::max();
    for (const auto& q : quads)
        if (q.quad.tex == picture)
            for (const auto& v : q.quad.v)
                top = std::min(top, v.y);
    return top;
}

// Pressed at `from`, carried to `to` in eight steps, held there while the lifted piece turns
// towards the places under the pointer, then let go. `pointer(x, y, frames, press, release)` is the
// fixture's.
template <class PointerFn>
void CarryAndHold(PointerFn&& pointer, Core::Vector2 from, Core::Vector2 to)
{
    pointer(from.x, from.y, 1, true, false);
    for (int i = 1; i <= 8; ++i)
        pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1, false, false);
    pointer(to.x, to.y, 50, false, false);
    pointer(to.x, to.y, 6, false, true);
}

} // namespace testsupport
