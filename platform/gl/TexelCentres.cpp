#include "platform/gl/TexelCentres.h"

#include <cmath>

namespace platform::gl {
namespace {

// Far below what a filter's weights resolve (a 256th of a texel).
constexpr double kTolerance = 1.0 / 1024.0;

bool Near(double a, double b) { return std::fabs(a - b) < kTolerance; }

bool WholeNumber(double value) { return Near(value, std::round(value)); }

// One axis: pixels p0..p1 show texels t0..t1 (in texels) at the same size and a whole offset.
bool OneToOne(float p0, float p1, double t0, double t1)
{
    return p1 > p0 && Near(t1 - t0, static_cast<double>(p1) - p0) && WholeNumber(p0 - t0);
}

} // namespace

bool SamplesTexelCentres(const EngineQuad& quad, const UvMap& map, int textureWidth, int textureHeight)
{
    const EngineVertex* v = quad.v;
    // Corners top-left, top-right, bottom-right, bottom-left, as the engine's sprites give them.
    const bool upright = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x &&
                         v[0].ty == v[1].ty && v[2].ty == v[3].ty && v[0].tx == v[3].tx && v[1].tx == v[2].tx;
    if (!upright) return false;
    // As the batch writes them, in float.
    const auto texelU = [&](float tx) { return static_cast<double>(map.offsetU + tx * map.scaleU) * textureWidth; };
    const auto texelV = [&](float ty) { return static_cast<double>(map.offsetV + ty * map.scaleV) * textureHeight; };
    return OneToOne(v[0].x, v[1].x, texelU(v[0].tx), texelU(v[1].tx)) &&
           OneToOne(v[0].y, v[3].y, texelV(v[0].ty), texelV(v[3].ty));
}

} // namespace platform::gl
