#pragma once
// A quad for the engine's Gfx_RenderQuad: an axis-aligned rectangle in screen pixels, the texture's
// corner (0, 0) at its top left and (u1, v1) at its bottom right.
#include "platform/EngineInterface.h"

#include <cstdint>

namespace testsupport {

inline EngineQuad RectQuad(float x, float y, float w, float h, HTEXTURE tex, std::uint32_t colour = 0xFFFFFFFF,
                           int src = 1, int dst = 6, float u1 = 1, float v1 = 1)
{
    EngineQuad q;
    const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, u1, u1, 0}, vs[4] = {0, 0, v1, v1};
    for (int i = 0; i < 4; ++i)
        q.v[i] = {xs[i], ys[i], 0.5f, colour, us[i], vs[i]};
    q.tex = tex;
    q.blendSrc = src;
    q.blendDst = dst;
    return q;
}

} // namespace testsupport
