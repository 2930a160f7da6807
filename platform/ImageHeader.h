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

enum class PictureKind { Png, Jpeg };

// What a picture's header claims, read once: which decoder takes it and the size it will have.
struct PictureHeader {
    PictureKind kind = PictureKind::Png;
    int width = 0, height = 0;
};

// The header of a picture the game decodes: false when the data is neither kind, has no readable
// header, is over 2 GB, claims a side outside 1..kMaxImageSide (the one size limit), has too few
// bytes to hold the rows (PNG) or blocks (JPEG) it claims, or is a JPEG not coded the Huffman way.
bool ReadPictureHeader(const void* data, std::size_t size, PictureHeader& header);

} // namespace platform
