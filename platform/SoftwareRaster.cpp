/*
 * Draws textured, vertex-coloured quads into a 32-bit pixel buffer and fills plain rectangles. A
 * quad is split into two triangles along the diagonal from corner 0 to corner 2. For each
 * triangle, integer edge tests decide which pixel centres it covers, while float planes give the
 * texture coordinates and colour there. The texel is then copied, written at full alpha or blended
 * onto the row. Clip and fill rectangles are not checked against the target, so callers must keep
 * both inside it.
 */
#include "platform/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // 0..1
};

// Alpha sits in the top byte, then red, green and blue: 0x80FF0000 gives a = 128/255 and r = 1.
Rgba Unpack(std::uint32_t c)
{
    constexpr float k = 1.0f / 255.0f;
    return {((c >> 16) & 0xFF) * k, ((c >> 8) & 0xFF) * k, (c & 0xFF) * k, ((c >> 24) & 0xFF) * k};
}

// Brings a texel index into 0..size-1, or gives -1 outside the texture in border mode. Size must
// be above 0, or the remainders divide by zero.
int Address(int i, int size, int mode)
{
    switch (mode) {
    case AddressClamp: return std::clamp(i, 0, size - 1);
    case AddressBorder: return (i < 0 || i >= size) ? -1 : i;
    case AddressMirror: {
        // Every second repeat runs backwards. With size 4 the period is 8: index 4 gives 3, and
        // index -1 becomes 7, then 0.
        const int period = size * 2;
        int m = ((i % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    // The remainder keeps the sign of i, so size is added before the second one: with size 4, -1
    // gives 3.
    default: return ((i % size) + size) % size;
    }
}

struct Corner {
    float x, y, u, v;
    Rgba colour;
};

// Corner positions in 1/256 pixel steps. Edge tests in exact integers make the two triangles of a
// quad agree on every pixel of their shared edge, whatever the size of the quad.
constexpr std::int64_t kSub = 256;
constexpr float kFarCoordinate = 4194304.0f; // 2^22 pixels: products stay inside 64 bits

struct FixedPoint {
    std::int64_t x, y;
};

FixedPoint ToFixed(const Corner& c)
{
    return {static_cast<std::int64_t>(std::llround(std::clamp(c.x, -kFarCoordinate, kFarCoordinate) * kSub)),
            static_cast<std::int64_t>(std::llround(std::clamp(c.y, -kFarCoordinate, kFarCoordinate) * kSub))};
}

// Twice the signed area of a, b and the point. With y running down it is positive to the right of
// a→b as seen on screen, which is the inside once the corners are in positive order.
std::int64_t Edge(const FixedPoint& a, const FixedPoint& b, std::int64_t px, std::int64_t py)
{
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Gives a pixel centre lying exactly on an edge to one side only. The two triangles of a quad walk
// their diagonal in opposite directions: from (4,4) to (0,0) dy is negative and the pixel is
// taken, from (0,0) to (4,4) it is not. Without this, blended quads would show a seam or a double
// line.
bool TopLeft(const FixedPoint& a, const FixedPoint& b)
{
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    return (dy == 0 && dx > 0) || dy < 0;
}

bool Covers(std::int64_t w, bool topLeft) { return w > 0 || (w == 0 && topLeft); }

// Rounds to the nearest whole number: 127 gives 0, 128 gives 1.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 127) / 255; }

// The texel's colour times (or plus) the vertex colour, as 0x00RRGGBB.
inline std::uint32_t Colour(std::uint32_t texel, std::uint32_t cr, std::uint32_t cg, std::uint32_t cb, int blendSrc)
{
    std::uint32_t sr = (texel >> 16) & 0xFF, sg = (texel >> 8) & 0xFF, sb = texel & 0xFF;
    if (blendSrc == 5) {
        sr = std::min(sr + cr, 255u);
        sg = std::min(sg + cg, 255u);
        sb = std::min(sb + cb, 255u);
    } else {
        sr = Div255(sr * cr);
        sg = Div255(sg * cg);
        sb = Div255(sb * cb);
    }
    return (sr << 16) | (sg << 8) | sb;
}

// One pixel: the colour, then blended onto what is there, in 8-bit steps.
inline std::uint32_t Shade(std::uint32_t texel, std::uint32_t cr, std::uint32_t cg, std::uint32_t cb, std::uint32_t ca,
                           std::uint32_t under, int blendSrc, int blendDst)
{
    const std::uint32_t colour = Colour(texel, cr, cg, cb, blendSrc);
    const std::uint32_t sr = colour >> 16, sg = (colour >> 8) & 0xFF, sb = colour & 0xFF;
    const std::uint32_t sa = Div255((texel >> 24) * ca);
    const std::uint32_t dr = (under >> 16) & 0xFF, dg = (under >> 8) & 0xFF, db = under & 0xFF, da = under >> 24;
    std::uint32_t r, g, b, a;
    if (blendDst == 1) {
        // The source is scaled by its alpha before it is added, and each sum is capped so that it
        // cannot spill into the next channel.
        r = std::min(Div255(sr * sa) + dr, 255u);
        g = std::min(Div255(sg * sa) + dg, 255u);
        b = std::min(Div255(sb * sa) + db, 255u);
        a = std::min(sa + da, 255u);
    } else {
        // The two weights add up to 255, so no cap is needed here. White at alpha 128 over black
        // gives 255 * 128 / 255 = 128.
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

// Solves for the plane through the three corner values; invArea is one over twice the triangle's
// signed area, in the same corner order. For (0,0), (4,0), (4,4) with values 0, 8, 8 the doubled
// area is 16, so dx = 8 * 4 / 16 = 2 and dy = 0.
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

constexpr int kFar = 1 << 30;

// A coordinate as a pixel index held to [lo, hi] (huge values stay defined to convert).
int ToPixel(float v, int lo, int hi)
{
    // The comparisons are negated so that NaN also returns lo and never reaches the cast.
    if (!(v > static_cast<float>(lo))) return lo;
    if (!(v < static_cast<float>(hi))) return hi;
    return static_cast<int>(v);
}

// Narrows [from, to) to the pixels whose centre may satisfy w(x) = w0 + step * (x - from) >= 0.
void NarrowSpan(std::int64_t w0, std::int64_t step, int& from, int& to)
{
    // A level edge has the same value along the whole row, so the row is either left alone or
    // emptied.
    if (step == 0) {
        if (w0 < 0) to = from;
        return;
    }
    const double root = -static_cast<double>(w0) / static_cast<double>(step); // where the edge crosses zero
    if (!std::isfinite(root)) return; // out of float range: the per-pixel test decides
    const int offset = ToPixel(static_cast<float>(step > 0 ? std::floor(root) : std::ceil(root)), -kFar, kFar);
    if (step > 0)
        from = std::max(from, from + offset - 1);
    else
        to = std::min(to, from + offset + 2);
}

std::int64_t RasteriseTriangle(CpuTexture& target, const RasterState& state, const CpuTexture& tex,
                               const EngineQuad& quad, Corner a, Corner b, Corner c)
{
    FixedPoint fa = ToFixed(a), fb = ToFixed(b), fc = ToFixed(c);
    std::int64_t area = Edge(fa, fb, fc.x, fc.y);
    if (area == 0) return 0;
    // A mirrored quad arrives with negative area. Swapping two corners makes the inside positive
    // for the edge tests; the float and fixed corners must be swapped together.
    if (area < 0) {
        std::swap(b, c);
        std::swap(fb, fc);
    }
    // The interpolation planes want the corners' own (float) area.
    const float planeArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // The float area can vanish or overflow although the clamped fixed one did not; its reciprocal
    // would then ruin every plane.
    if (planeArea == 0 || !std::isfinite(planeArea)) return 0;
    const PixelRect& clip = state.clip;
    // Bounds are held to the clip, so a triangle beyond it collapses to nothing: x from 700 to 710
    // in a clip of 0..640 gives 640 for both ends.
    const int x0 = ToPixel(std::floor(std::min({a.x, b.x, c.x})), clip.x, clip.x + clip.w);
    const int y0 = ToPixel(std::floor(std::min({a.y, b.y, c.y})), clip.y, clip.y + clip.h);
    const int x1 = ToPixel(std::ceil(std::max({a.x, b.x, c.x})), clip.x, clip.x + clip.w);
    const int y1 = ToPixel(std::ceil(std::max({a.y, b.y, c.y})), clip.y, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return 0;
    const bool tlA = TopLeft(fb, fc), tlB = TopLeft(fc, fa), tlC = TopLeft(fa, fb);
    const float inv = 1.0f / planeArea;
    // Texture coordinates as planes in texel units; the area is positive for (a, b, c) now.
    const Plane u = MakePlane(a, b, c, a.u * tex.width, b.u * tex.width, c.u * tex.width, inv);
    const Plane v = MakePlane(a, b, c, a.v * tex.height, b.v * tex.height, c.v * tex.height, inv);
    auto byte = [](float f) { return static_cast<std::uint32_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const Plane pr = MakePlane(a, b, c, a.colour.r, b.colour.r, c.colour.r, inv);
    const Plane pg = MakePlane(a, b, c, a.colour.g, b.colour.g, c.colour.g, inv);
    const Plane pb = MakePlane(a, b, c, a.colour.b, b.colour.b, c.colour.b, inv);
    const Plane pa = MakePlane(a, b, c, a.colour.a, b.colour.a, c.colour.a, inv);
    // Equal corner colours give slopes of exactly 0, so the bytes taken from corner a serve the
    // whole triangle.
    const bool flat =
        pr.dx == 0 && pr.dy == 0 && pg.dx == 0 && pg.dy == 0 && pb.dx == 0 && pb.dy == 0 && pa.dx == 0 && pa.dy == 0;
    std::uint32_t cr = byte(a.colour.r), cg = byte(a.colour.g), cb = byte(a.colour.b), ca = byte(a.colour.a);
    // One pixel to the right is kSub steps in x, which changes an edge value by minus the edge's
    // height times kSub.
    const std::int64_t stepA = -(fc.y - fb.y) * kSub, stepB = -(fa.y - fc.y) * kSub, stepC = -(fb.y - fa.y) * kSub;
    const bool clampBoth = state.addressU == AddressClamp && state.addressV == AddressClamp;
    // An opaque quad in white over its texture writes the texels themselves.
    const bool copies = state.opaque && flat && cr == 255 && cg == 255 && cb == 255 && quad.blendSrc != 5;
    std::int64_t written = 0;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        // Half of kSub moves the sample to the pixel centre, matching the + 0.5f used for the
        // planes.
        const std::int64_t fx0 = x0 * kSub + kSub / 2, fy = y * kSub + kSub / 2;
        const std::int64_t wa0 = Edge(fb, fc, fx0, fy), wb0 = Edge(fc, fa, fx0, fy), wc0 = Edge(fa, fb, fx0, fy);
        int from = x0, to = x1;
        NarrowSpan(wa0, stepA, from, to);
        NarrowSpan(wb0, stepB, from, to);
        NarrowSpan(wc0, stepC, from, to);
        std::uint32_t* row = &target.pixels[static_cast<size_t>(y) * target.width];
        for (int x = from; x < to; ++x) {
            // Each edge value is computed afresh from its value at x0, in integers, so no error
            // builds up along the row.
            const std::int64_t k = x - x0;
            if (!Covers(wa0 + stepA * k, tlA) || !Covers(wb0 + stepB * k, tlB) || !Covers(wc0 + stepC * k, tlC))
                continue;
            const float px = x + 0.5f;
            int tx = ToPixel(std::floor(u.At(px, py)), -kFar, kFar);
            int ty = ToPixel(std::floor(v.At(px, py)), -kFar, kFar);
            if (clampBoth) {
                tx = std::clamp(tx, 0, tex.width - 1);
                ty = std::clamp(ty, 0, tex.height - 1);
            } else {
                tx = Address(tx, tex.width, state.addressU);
                ty = Address(ty, tex.height, state.addressV);
            }
            // An index of -1 reads as transparent black. Blending skips such a texel, but an
            // opaque quad would write it at full alpha.
            const std::uint32_t texel = (tx < 0 || ty < 0) ? 0u : tex.pixels[static_cast<size_t>(ty) * tex.width + tx];
            if (!flat) {
                cr = byte(pr.At(px, py));
                cg = byte(pg.At(px, py));
                cb = byte(pb.At(px, py));
                ca = byte(pa.At(px, py));
            }
            if (copies) {
                row[x] = texel | 0xFF000000u;
            } else if (state.opaque) {
                row[x] = 0xFF000000u | Colour(texel, cr, cg, cb, quad.blendSrc); // Shade's at full alpha
            } else {
                // Blended at alpha 0 nothing changes: as the window engine's alpha test, nothing is filled.
                if (Div255((texel >> 24) * ca) == 0) continue;
                row[x] = Shade(texel, cr, cg, cb, ca, row[x], quad.blendSrc, quad.blendDst);
            }
            ++written;
        }
    }
    return written;
}

} // namespace

// Returns the pixels written by both triangles together; pixels skipped at alpha 0 are not
// counted.
std::int64_t RasteriseQuad(CpuTexture& target, const RasterState& state, const EngineQuad& quad,
                           const CpuTexture* texture)
{
    // Beyond sparing work, this keeps a texture size of 0 away from the clamps and remainders of
    // texel addressing.
    if (!texture || texture->width <= 0 || texture->height <= 0 || state.clip.w <= 0 || state.clip.h <= 0) return 0;
    for (const EngineVertex& v : quad.v) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.tx) || !std::isfinite(v.ty))
            return 0; // a broken matrix draws nothing
    }
    Corner corners[4];
    for (int i = 0; i < 4; ++i) {
        const EngineVertex& v = quad.v[i];
        corners[i] = {v.x, v.y, v.tx, v.ty, Unpack(v.col)};
    }
    target.opaque = -1;
    return RasteriseTriangle(target, state, *texture, quad, corners[0], corners[1], corners[2]) +
           RasteriseTriangle(target, state, *texture, quad, corners[0], corners[2], corners[3]);
}

// Overwrites all four channels without blending. A width or height of 0 or less writes nothing.
void FillRect(CpuTexture& target, const PixelRect& rect, std::uint32_t color)
{
    target.opaque = -1;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        std::fill_n(target.pixels.begin() + static_cast<std::ptrdiff_t>(y) * target.width + rect.x, rect.w, color);
}

} // namespace platform
