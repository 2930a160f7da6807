#pragma once
// The size a picture's header claims, read before any pixel memory is asked for.
#include <cstddef>

namespace platform {

// The largest picture decoded, per side; larger ones are refused from their header, before any
// pixel memory is asked for (a few damaged bytes can claim gigabytes).
constexpr int kMaxImageSide = 8192;

// The size a PNG or JPEG header claims; false when the data is neither, has no readable header or
// (PNG) has a chunk that runs past the end of the data or ends before its IEND chunk.
bool ReadImageHeaderSize(const void* data, std::size_t size, int& width, int& height);

} // namespace platform
