#pragma once
// Draws engine quads into ARGB pixel buffers on the CPU, the way the window backend draws them on
// the graphics card: two triangles (0, 1, 2) and (0, 2, 3), pixel centres at +0.5, nearest texel,
// the engine's blend codes. Shared edges follow the top-left rule, so no pixel is blended twice.
#include "platform/EngineInterface.h"
#include "platform/PixelVector.h"

#include <cstdint>
#include <vector>

namespace platform {

struct CpuTexture {
    int width = 0;
    int height = 0;
    PixelVector pixels; // 0xAARRGGBB, row pitch = width
    // Every pixel opaque: 1 yes, 0 no, -1 not known (the pixels may have changed since).
    std::int8_t opaque = -1;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct RasterState {
    PixelRect clip; // already limited to the target
    int addressU = AddressWrap;
    int addressV = AddressWrap;
    // The quad hides what lies under it (QuadCover.h): its colour is written without blending, the
    // same pixels as blending it.
    bool opaque = false;
};

// The texture may be null (the quad then draws nothing, like texture 0). Returns the pixels written.
std::int64_t RasteriseQuad(CpuTexture& target, const RasterState& state, const EngineQuad& quad,
                           const CpuTexture* texture);
// Fills the clip rectangle of the target with one colour (no blending).
void FillRect(CpuTexture& target, const PixelRect& rect, std::uint32_t color);

} // namespace platform
