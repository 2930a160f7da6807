#pragma once
#include <algorithm>

namespace platform {

// A block copy of (x, y, w, h) from a source texture to (dx, dy) of a destination, clipped to both
// textures with both corners moved alike. False when nothing is left to copy.
struct BlockCopy {
    int x, y, w, h, dx, dy;

    bool ClipTo(int srcWidth, int srcHeight, int dstWidth, int dstHeight)
    {
        if (x < 0) {
            w += x;
            dx -= x;
            x = 0;
        }
        if (y < 0) {
            h += y;
            dy -= y;
            y = 0;
        }
        if (dx < 0) {
            w += dx;
            x -= dx;
            dx = 0;
        }
        if (dy < 0) {
            h += dy;
            y -= dy;
            dy = 0;
        }
        w = std::min({w, srcWidth - x, dstWidth - dx});
        h = std::min({h, srcHeight - y, dstHeight - dy});
        return w > 0 && h > 0;
    }
};

} // namespace platform
