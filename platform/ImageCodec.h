#pragma once
// Decodes PNG and JPEG images into ARGB pixels and writes ARGB pixels as PNG or JPEG files.
#include <cstddef>
#include "platform/PixelVector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ArgbImage {
    int width = 0;
    int height = 0;
    PixelVector pixels; // row by row, 0xAARRGGBB
};

// The largest picture decoded, per side; larger ones are refused from their header, before any
// pixel memory is asked for (a few damaged bytes can claim gigabytes).
constexpr int kMaxImageSide = 8192;

// The size a PNG or JPEG header claims; false when the data is neither, has no readable header or
// (PNG) has a chunk that runs past the end of the data.
bool ReadImageHeaderSize(const void* data, std::size_t size, int& width, int& height);
// False for data that is no readable PNG or JPEG image or is larger than kMaxImageSide (the image
// is then left empty).
bool DecodeImage(const void* data, std::size_t size, ArgbImage& out);
// The image the engine's Texture_Load names: a content file, or (size > 0) the encoded bytes.
bool LoadTextureImage(const char* nameOrData, std::uint32_t size, ArgbImage& out);
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels);
// Quality 1..100; the alpha channel is dropped.
bool WriteJpeg(const std::string& path, int width, int height, const std::uint32_t* pixels, int quality = 90);

} // namespace platform
