#include "platform/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // 0..1
};

Rgba Unpack(std::uint32_t c)
{
    constexpr float k = 1.0f / 255.0f;
    return {((c >> 16) & 0xFF) * k, ((c >> 8) & 0xFF) * k, (c & 0xFF) * k, ((c >> 24) & 0xFF) * k};
}

int Address(int i, int size, int mode)
{
    switch (mode) {
    case AddressClamp:
        return std::clamp(i, 0, size - 1);
    case AddressBorder:
        return (i < 0 || i >= size) ? -1 : i;
    case AddressMirror: {
        const int period = size * 2;
        int m = ((i % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    default:
        return ((i % size) + size) % size;
    }
}

struct Corner {
    float x, y, u, v;
    Rgba colour;
};

float Edge(const Corner& a, const Corner& b, float px, float py)
{
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

bool TopLeft(const Corner& a, const Corner& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    return (dy == 0 && dx > 0) || dy < 0;
}

bool Covers(float w, bool topLeft)
{
    return w > 0 || (w == 0 && topLeft);
}

inline std::uint32_t Div255(std::uint32_t x)
{
    return (x + 127) / 255;
}

// One pixel: texel times (or plus) the colour, then blended onto what is there, in 8-bit steps.
inline std::uint32_t Shade(std::uint32_t texel, std::uint32_t cr, std::uint32_t cg, std::uint32_t cb, std::uint32_t ca,
                           std::uint32_t under, int blendSrc, int blendDst)
{
    std::uint32_t sr = (texel >> 16) & 0xFF, sg = (texel >> 8) & 0xFF, sb = texel & 0xFF;
    const std::uint32_t sa = Div255((texel >> 24) * ca);
    if (blendSrc == 5) {
        sr = std::min(sr + cr, 255u);
        sg = std::min(sg + cg, 255u);
        sb = std::min(sb + cb, 255u);
    } else {
        sr = Div255(sr * cr);
        sg = Div255(sg * cg);
        sb = Div255(sb * cb);
    }
    const std::uint32_t dr = (under >> 16) & 0xFF, dg = (under >> 8) & 0xFF, db = under & 0xFF, da = under >> 24;
    std::uint32_t r, g, b, a;
    if (blendDst == 1) {
        r = std::min(Div255(sr * sa) + dr, 255u);
        g = std::min(Div255(sg * sa) + dg, 255u);
        b = std::min(Div255(sb * sa) + db, 255u);
        a = std::min(sa + da, 255u);
    } else {
        const std::uint32_t keep = 255 - sa;
        r = Div255(sr * sa + dr * keep);
        g = Div255(sg * sa + dg * keep);
        b = Div255(sb * sa + db * keep);
        a = sa + Div255(da * keep);
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A value that varies linearly over the triangle: value = dx * x + dy * y + at0 (at pixel 0, 0).
struct Plane {
    float dx = 0, dy = 0, at0 = 0;
    float At(float x, float y) const { return dx * x + dy * y + at0; }
};

Plane MakePlane(const Corner& a, const Corner& b, const Corner& c, float va, float vb, float vc, float invArea)
{
    const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    const float d1 = vb - va, d2 = vc - va;
    Plane p;
    p.dx = (d1 * e2y - d2 * e1y) * invArea;
    p.dy = (d2 * e1x - d1 * e2x) * invArea;
    p.at0 = va - p.dx * a.x - p.dy * a.y;
    return p;
}

// Narrows [from, to) to the pixels whose centre may satisfy w(x) = w0 + step * (x - from) >= 0.
void NarrowSpan(float w0, float step, int& from, int& to)
{
    if (step == 0) {
        if (w0 < 0)
            to = from;
        return;
    }
    const float root = std::clamp(-w0 / step, -1e7f, 1e7f); // offset where the edge crosses zero
    if (step > 0) {
        const int first = from + static_cast<int>(std::floor(root)) - 1;
        from = std::max(from, first);
    } else {
        const int last = from + static_cast<int>(std::ceil(root)) + 2;
        to = std::min(to, last);
    }
}

void RasteriseTriangle(CpuTexture& target, const RasterState& state, const CpuTexture& tex, const EngineQuad& quad,
                       Corner a, Corner b, Corner c)
{
    float area = Edge(a, b, c.x, c.y);
    if (area == 0)
        return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    const PixelRect& clip = state.clip;
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (x0 >= x1 || y0 >= y1)
        return;
    const bool tlA = TopLeft(b, c), tlB = TopLeft(c, a), tlC = TopLeft(a, b);
    const float inv = 1.0f / area;
    // Texture coordinates as planes in texel units; the area is positive for (a, b, c) now.
    const Plane u = MakePlane(a, b, c, a.u * tex.width, b.u * tex.width, c.u * tex.width, inv);
    const Plane v = MakePlane(a, b, c, a.v * tex.height, b.v * tex.height, c.v * tex.height, inv);
    auto byte = [](float f) { return static_cast<std::uint32_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const Plane pr = MakePlane(a, b, c, a.colour.r, b.colour.r, c.colour.r, inv);
    const Plane pg = MakePlane(a, b, c, a.colour.g, b.colour.g, c.colour.g, inv);
    const Plane pb = MakePlane(a, b, c, a.colour.b, b.colour.b, c.colour.b, inv);
    const Plane pa = MakePlane(a, b, c, a.colour.a, b.colour.a, c.colour.a, inv);
    const bool flat = pr.dx == 0 && pr.dy == 0 && pg.dx == 0 && pg.dy == 0 && pb.dx == 0 && pb.dy == 0 &&
                      pa.dx == 0 && pa.dy == 0;
    std::uint32_t cr = byte(a.colour.r), cg = byte(a.colour.g), cb = byte(a.colour.b), ca = byte(a.colour.a);
    const float stepA = -(c.y - b.y), stepB = -(a.y - c.y), stepC = -(b.y - a.y);
    const bool clampBoth = state.addressU == AddressClamp && state.addressV == AddressClamp;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        const float px0 = x0 + 0.5f;
        const float wa0 = Edge(b, c, px0, py), wb0 = Edge(c, a, px0, py), wc0 = Edge(a, b, px0, py);
        int from = x0, to = x1;
        NarrowSpan(wa0, stepA, from, to);
        NarrowSpan(wb0, stepB, from, to);
        NarrowSpan(wc0, stepC, from, to);
        std::uint32_t* row = &target.pixels[static_cast<size_t>(y) * target.width];
        for (int x = from; x < to; ++x) {
            const float k = static_cast<float>(x - x0);
            if (!Covers(wa0 + stepA * k, tlA) || !Covers(wb0 + stepB * k, tlB) || !Covers(wc0 + stepC * k, tlC))
                continue;
            const float px = x + 0.5f;
            int tx = static_cast<int>(std::floor(u.At(px, py)));
            int ty = static_cast<int>(std::floor(v.At(px, py)));
            if (clampBoth) {
                tx = std::clamp(tx, 0, tex.width - 1);
                ty = std::clamp(ty, 0, tex.height - 1);
            } else {
                tx = Address(tx, tex.width, state.addressU);
                ty = Address(ty, tex.height, state.addressV);
            }
            const std::uint32_t texel = (tx < 0 || ty < 0) ? 0u : tex.pixels[static_cast<size_t>(ty) * tex.width + tx];
            if (!flat) {
                cr = byte(pr.At(px, py));
                cg = byte(pg.At(px, py));
                cb = byte(pb.At(px, py));
                ca = byte(pa.At(px, py));
            }
            row[x] = Shade(texel, cr, cg, cb, ca, row[x], quad.blendSrc, quad.blendDst);
        }
    }
}

} // namespace

void RasteriseQuad(CpuTexture& target, const RasterState& state, const EngineQuad& quad, const CpuTexture* texture)
{
    if (!texture || texture->width <= 0 || texture->height <= 0 || state.clip.w <= 0 || state.clip.h <= 0)
        return;
    Corner corners[4];
    for (int i = 0; i < 4; ++i) {
        const EngineVertex& v = quad.v[i];
        corners[i] = {v.x, v.y, v.tx, v.ty, Unpack(v.col)};
    }
    RasteriseTriangle(target, state, *texture, quad, corners[0], corners[1], corners[2]);
    RasteriseTriangle(target, state, *texture, quad, corners[0], corners[2], corners[3]);
}

void FillRect(CpuTexture& target, const PixelRect& rect, std::uint32_t color)
{
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        std::fill_n(target.pixels.begin() + static_cast<std::ptrdiff_t>(y) * target.width + rect.x, rect.w, color);
}

} // namespace platform
