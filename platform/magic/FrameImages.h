#pragma once
// Frame images the library draws itself (white shapes, tinted by the particles' colour) and the
// PNG form in which atlas changes hand them to the program.
#include <cstdint>
#include <string>
#include <vector>

namespace magic {

// Known shapes: "disc" (soft round glow), "dot" (hard round), "ring", "star" (four-point
// sparkle), "square", "puff" (soft, uneven smoke blob). The colour is grey of the tone (255 white,
// 0 black: an intense particle, whose colour is added to the image's, then shows its own colour).
// False for another name or a size outside 1..512; pixels are 0xAARRGGBB, row by row.
bool DrawShape(const std::string& shape, int size, int tone, std::vector<std::uint32_t>& pixels);

// An uncompressed (stored) PNG of 8-bit RGBA pixels.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels);

// Width and height from a PNG header; false when the bytes are no PNG.
bool ReadPngSize(const std::vector<std::uint8_t>& png, int& width, int& height);

} // namespace magic
