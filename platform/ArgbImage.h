#pragma once
// A decoded picture: what the image readers fill and the engines make textures of.
#include "platform/PixelVector.h"

namespace platform {

struct ArgbImage {
    int width = 0;
    int height = 0;
    PixelVector pixels; // row by row, 0xAARRGGBB
};

} // namespace platform
