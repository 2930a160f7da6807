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

std::uint32_t Pack(const Rgba& c)
{
    auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return (channel(c.a) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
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

Rgba Sample(const CpuTexture& tex, const RasterState& state, float u, float v)
{
    const int x = Address(static_cast<int>(std::floor(u * tex.width)), tex.width, state.addressU);
    const int y = Address(static_cast<int>(std::floor(v * tex.height)), tex.height, state.addressV);
    if (x < 0 || y < 0)
        return {}; // transparent border colour
    return Unpack(tex.pixels[static_cast<size_t>(y) * tex.width + x]);
}

Rgba Combine(const Rgba& texel, const Rgba& colour, int blendSrc)
{
    if (blendSrc == 5) {
        return {std::min(texel.r + colour.r, 1.0f), std::min(texel.g + colour.g, 1.0f),
                std::min(texel.b + colour.b, 1.0f), texel.a * colour.a};
    }
    return {texel.r * colour.r, texel.g * colour.g, texel.b * colour.b, texel.a * colour.a};
}

Rgba Blend(const Rgba& src, const Rgba& dst, int blendDst)
{
    const float a = src.a;
    if (blendDst == 1) {
        return {src.r * a + dst.r, src.g * a + dst.g, src.b * a + dst.b, std::min(a + dst.a, 1.0f)};
    }
    const float keep = 1.0f - a;
    return {src.r * a + dst.r * keep, src.g * a + dst.g * keep, src.b * a + dst.b * keep, a + dst.a * keep};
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
    const bool tlA = TopLeft(b, c), tlB = TopLeft(c, a), tlC = TopLeft(a, b);
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f;
            const float wa = Edge(b, c, px, py), wb = Edge(c, a, px, py), wc = Edge(a, b, px, py);
            if (!Covers(wa, tlA) || !Covers(wb, tlB) || !Covers(wc, tlC))
                continue;
            const float la = wa / area, lb = wb / area, lc = wc / area;
            const Rgba colour{a.colour.r * la + b.colour.r * lb + c.colour.r * lc,
                              a.colour.g * la + b.colour.g * lb + c.colour.g * lc,
                              a.colour.b * la + b.colour.b * lb + c.colour.b * lc,
                              a.colour.a * la + b.colour.a * lb + c.colour.a * lc};
            const Rgba texel = Sample(tex, state, a.u * la + b.u * lb + c.u * lc, a.v * la + b.v * lb + c.v * lc);
            std::uint32_t& out = target.pixels[static_cast<size_t>(y) * target.width + x];
            out = Pack(Blend(Combine(texel, colour, quad.blendSrc), Unpack(out), quad.blendDst));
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
