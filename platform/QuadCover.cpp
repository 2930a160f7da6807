#include "platform/QuadCover.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

// Covers kept while a scene is walked from its end: the largest win, and each quad is tested
// against a few only.
constexpr int kCovers = 4;
constexpr float kSmallestCover = 64.0f * 64.0f;
// A quad is cut in pieces only where that leaves out this many pixels at least: each piece costs a
// draw of its own.
constexpr float kSmallestCut = 128.0f * 128.0f;

struct Box {
    float left, top, right, bottom;

    float Area() const { return (right - left) * (bottom - top); }
};

struct Cover {
    Box region;
    PixelRect clip;
    float area;
};

Box Bounds(const EngineQuad& quad)
{
    Box box{quad.v[0].x, quad.v[0].y, quad.v[0].x, quad.v[0].y};
    for (const EngineVertex& v : quad.v) {
        box.left = std::min(box.left, v.x);
        box.right = std::max(box.right, v.x);
        box.top = std::min(box.top, v.y);
        box.bottom = std::max(box.bottom, v.y);
    }
    return box;
}

Box ClipBox(const PixelRect& clip)
{
    return {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.w),
            static_cast<float>(clip.y + clip.h)};
}

Box Meet(const Box& a, const Box& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool Empty(const Box& box) { return !(box.left < box.right && box.top < box.bottom); }

// In whole pixels: every pixel a quad of these bounds may touch (the rasterisers' own span).
Box PixelSpan(const Box& bounds)
{
    return {std::floor(bounds.left), std::floor(bounds.top), std::ceil(bounds.right), std::ceil(bounds.bottom)};
}

// In whole pixels: those whose centres lie strictly inside the rectangle, which one of its two
// triangles draws, whichever edges a rasteriser counts as inside.
Box InnerPixels(const Box& rect)
{
    return {std::floor(rect.left + 0.5f), std::floor(rect.top + 0.5f), std::ceil(rect.right - 0.5f),
            std::ceil(rect.bottom - 0.5f)};
}

bool Holds(const Box& outer, const Box& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool ClipHolds(const PixelRect& outer, const PixelRect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Finite(const EngineQuad& quad)
{
    return std::all_of(std::begin(quad.v), std::end(quad.v), [](const EngineVertex& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.tx) && std::isfinite(v.ty);
    });
}

// An unturned quad fills the rectangle of its corners: its two triangles share the diagonal 0-2.
bool IsRectangle(const EngineQuad& quad)
{
    const EngineVertex* v = quad.v;
    const bool rows = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x;
    const bool columns = v[0].x == v[1].x && v[2].x == v[3].x && v[0].y == v[3].y && v[1].y == v[2].y;
    return (rows || columns) && Finite(quad);
}

// Which side of the edge a-b the point lies on (positive: left of it, in screen coordinates).
float Side(const EngineVertex& a, const EngineVertex& b, float x, float y)
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// A turned quad (a picture rocking by a fraction of a degree) fills a rectangle within it: the one
// between its second and third corners in x and in y, when the quad is convex and holds all of it
// (its two triangles then draw every pixel inside). Nothing when it is not.
std::optional<Box> InscribedBox(const EngineQuad& quad)
{
    if (!Finite(quad)) return std::nullopt;
    const EngineVertex* v = quad.v;
    float turn = 0;
    for (int i = 0; i < 4; ++i) {
        const float side = Side(v[i], v[(i + 1) % 4], v[(i + 2) % 4].x, v[(i + 2) % 4].y);
        if (side == 0 || (turn != 0 && (side > 0) != (turn > 0))) return std::nullopt;
        turn = side;
    }
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = v[i].x;
        ys[i] = v[i].y;
    }
    std::sort(std::begin(xs), std::end(xs));
    std::sort(std::begin(ys), std::end(ys));
    const Box box{xs[1], ys[1], xs[2], ys[2]};
    if (Empty(box)) return std::nullopt;
    const float corners[4][2] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    for (const auto& corner : corners) {
        for (int i = 0; i < 4; ++i) {
            const float side = Side(v[i], v[(i + 1) % 4], corner[0], corner[1]);
            if (side != 0 && (side > 0) != (turn > 0)) return std::nullopt;
        }
    }
    return box;
}

// Alpha 0 at every corner: blended or added, every pixel keeps its colour and alpha.
bool Invisible(const EngineQuad& quad)
{
    return std::all_of(std::begin(quad.v), std::end(quad.v), [](const EngineVertex& v) { return (v.col >> 24) == 0; });
}

class CoverSet {
public:
    bool Hides(const Box& region, const PixelRect& clip, bool exactClips) const
    {
        for (int i = 0; i < m_count; ++i) {
            if (Holds(m_covers[i].region, region) && (exactClips || ClipHolds(m_covers[i].clip, clip))) return true;
        }
        return false;
    }

    // The cover over most of the region, when it leaves out enough to be worth cutting for.
    const Cover* Cutting(const Box& region) const
    {
        const Cover* best = nullptr;
        float most = kSmallestCut;
        for (int i = 0; i < m_count; ++i) {
            const Box overlap = Meet(m_covers[i].region, region);
            if (!Empty(overlap) && overlap.Area() >= most) {
                best = &m_covers[i];
                most = overlap.Area();
            }
        }
        return best;
    }

    void Offer(const Box& region, const PixelRect& clip)
    {
        if (Empty(region)) return;
        const float area = region.Area();
        if (!(area >= kSmallestCover)) return;
        int slot = m_count;
        if (m_count < kCovers) {
            ++m_count;
        } else {
            slot = 0;
            for (int i = 1; i < kCovers; ++i) {
                if (m_covers[i].area < m_covers[slot].area) slot = i;
            }
            if (m_covers[slot].area >= area) return;
        }
        m_covers[slot] = {region, clip, area};
    }

private:
    Cover m_covers[kCovers] = {};
    int m_count = 0;
};

// The region less the cover, in up to four pieces: the rows above and below it, then beside it.
void Cut(std::size_t quad, const Box& region, const Box& cover, std::vector<ClipPiece>& pieces)
{
    const auto add = [&](float left, float top, float right, float bottom) {
        if (left < right && top < bottom)
            pieces.push_back({quad,
                              {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                               static_cast<int>(bottom - top)}});
    };
    const float top = std::max(region.top, cover.top), bottom = std::min(region.bottom, cover.bottom);
    add(region.left, region.top, region.right, top);
    add(region.left, bottom, region.right, region.bottom);
    add(region.left, top, cover.left, bottom);
    add(cover.right, top, region.right, bottom);
}

} // namespace

bool AllOpaque(const std::uint32_t* pixels, std::size_t count)
{
    // In blocks, so that the test runs without a branch per pixel and still stops early.
    constexpr std::size_t kBlock = 1024;
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t end = std::min(count, start + kBlock);
        std::uint32_t all = 0xFFFFFFFFu;
        for (std::size_t i = start; i < end; ++i)
            all &= pixels[i];
        if ((all >> 24) != 0xFF) return false;
    }
    return true;
}

bool ReadsOpaqueTexels(bool textureOpaque, int addressU, int addressV)
{
    return textureOpaque && addressU != AddressBorder && addressV != AddressBorder;
}

bool DrawsOpaque(const EngineQuad& quad, bool opaqueTexels)
{
    if (!opaqueTexels || quad.blendDst == 1) return false;
    return std::all_of(std::begin(quad.v), std::end(quad.v),
                       [](const EngineVertex& v) { return (v.col >> 24) == 0xFF; });
}

void PlanCover(const std::vector<CoverQuad>& quads, bool exactClips, CoverPlan& plan)
{
    plan.fates.assign(quads.size(), QuadFate::Blended);
    plan.pieces.clear();
    CoverSet covers;
    // From the last quad back: a cover hides only what was drawn before it.
    for (std::size_t i = quads.size(); i-- > 0;) {
        const CoverQuad& q = quads[i];
        const Box bounds = Bounds(*q.quad);
        const Box region = exactClips ? Meet(PixelSpan(bounds), ClipBox(q.clip)) : bounds;
        if (q.clip.w <= 0 || q.clip.h <= 0 || Empty(region) || Invisible(*q.quad) ||
            covers.Hides(region, q.clip, exactClips)) {
            plan.fates[i] = QuadFate::Hidden;
            continue;
        }
        if (exactClips) {
            if (const Cover* cover = covers.Cutting(region)) Cut(i, region, cover->region, plan.pieces);
        }
        if (!DrawsOpaque(*q.quad, q.opaqueTexels)) continue;
        plan.fates[i] = QuadFate::Opaque;
        // Cut or not, what lies under the whole rectangle ends under it or under its cover.
        const std::optional<Box> filled = IsRectangle(*q.quad) ? bounds : InscribedBox(*q.quad);
        if (filled) covers.Offer(exactClips ? Meet(InnerPixels(*filled), ClipBox(q.clip)) : *filled, q.clip);
    }
    std::reverse(plan.pieces.begin(), plan.pieces.end());
}

} // namespace platform
