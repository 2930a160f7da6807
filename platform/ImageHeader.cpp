#include "platform/ImageHeader.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

std::uint32_t BigEndian(const std::uint8_t* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

// PNG: the signature, then the IHDR chunk with width and height; false when a chunk runs past
// the end of the data or the data ends before the IEND chunk.
bool PngSize(const std::uint8_t* p, std::size_t size, int& width, int& height)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    // Every chunk up to IEND must lie inside the data. libpng's reader, as SDL_image feeds it, takes
    // a read past the end for a success and finds the last chunk's header again in its buffer: a
    // length past the end costs minutes, and a whole ancillary chunk at the end (cHRM, tEXt...)
    // repeats for ever.
    for (std::size_t at = 8;;) {
        if (size - at < 12) return false;
        const std::size_t length = BigEndian(p + at, 4);
        if (length > size - at - 12) return false;
        if (std::memcmp(p + at + 4, "IEND", 4) == 0) break;
        at += 12 + length;
    }
    const std::uint32_t w = BigEndian(p + 16, 4), h = BigEndian(p + 20, 4);
    width = w > INT32_MAX ? INT32_MAX : static_cast<int>(w);
    height = h > INT32_MAX ? INT32_MAX : static_cast<int>(h);
    return true;
}

// The fewest bytes the PNG's rows inflate to: each row's filter byte and pixels (at the colour
// type's channels and the bit depth); for an interlaced picture the pixels alone.
std::uint64_t PngRowBytes(const std::uint8_t* p, std::uint64_t width, std::uint64_t height)
{
    const std::uint64_t depth = p[24] == 0 ? 1 : p[24];
    const std::uint8_t colourType = p[25];
    const std::uint64_t channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const std::uint64_t bits = depth * channels;
    if (p[28] != 0) return (width * height * bits + 7) / 8;
    return height * (1 + (width * bits + 7) / 8);
}

// Whether the compressed data (every IDAT chunk) could inflate to the rows the header claims:
// deflate gives at most 258 bytes for two bits (1032 for a byte). A damaged or crafted header
// claiming a huge picture over a few bytes is refused before its pixels are asked for.
bool PngDataCanHoldRows(const std::uint8_t* p, std::size_t size, int width, int height)
{
    constexpr std::uint64_t kBestInflate = 1032;
    std::uint64_t compressed = 0;
    for (std::size_t at = 8; size - at >= 12;) { // the chunks were checked to lie inside the data
        const std::size_t length = BigEndian(p + at, 4);
        if (std::memcmp(p + at + 4, "IEND", 4) == 0) break;
        if (std::memcmp(p + at + 4, "IDAT", 4) == 0) compressed += length;
        at += 12 + length;
    }
    return PngRowBytes(p, static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)) <=
           (compressed + 1) * kBestInflate;
}

// JPEG: the segments up to the first start-of-frame marker, which holds height and width (and,
// in `marker`, which coding the frame uses).
bool JpegFrame(const std::uint8_t* p, std::size_t size, int& width, int& height, std::uint8_t& marker)
{
    if (size < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (p[at] != 0xFF) return false;
        marker = p[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const std::size_t length = BigEndian(p + at + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) return false;
            height = static_cast<int>(BigEndian(p + at + 5, 2));
            width = static_cast<int>(BigEndian(p + at + 7, 2));
            return true;
        }
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

bool JpegSize(const std::uint8_t* p, std::size_t size, int& width, int& height)
{
    std::uint8_t marker = 0;
    return JpegFrame(p, size, width, height, marker);
}

// Whether the data could hold the 8 x 8 blocks the JPEG's frame claims. Only Huffman-coded frames
// are taken (baseline, extended, progressive): arithmetic coding can pack a flat picture of any
// size into a few bytes, so no size of its data bounds what it claims. A Huffman frame codes every
// block of at least one component at least once (its sequential scan, or its progressive DC scan),
// each with a code of one bit or more, and a component is at least a quarter of the picture each
// way (sampling factors 1..4): at least one bit for each 32 x 32 pixels, counted here against every
// byte of the data, headers included. A real picture needs far more (a baseline one two bits for
// every block of every component), so only a header claiming many times what its data holds fails.
bool JpegDataCanHoldBlocks(std::uint8_t marker, std::size_t size, int width, int height)
{
    if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2) return false;
    const std::uint64_t blocks =
        static_cast<std::uint64_t>((width + 31) / 32) * static_cast<std::uint64_t>((height + 31) / 32);
    return blocks <= static_cast<std::uint64_t>(size) * 8;
}

} // namespace

bool ReadImageHeaderSize(const void* data, std::size_t size, int& width, int& height)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    return data && (PngSize(p, size, width, height) || JpegSize(p, size, width, height));
}

bool ReadPictureHeader(const void* data, std::size_t size, PictureHeader& header)
{
    header = PictureHeader{};
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
    const auto* p = static_cast<const std::uint8_t*>(data);
    int width = 0, height = 0;
    std::uint8_t frame = 0;
    if (PngSize(p, size, width, height))
        header.kind = PictureKind::Png;
    else if (JpegFrame(p, size, width, height, frame))
        header.kind = PictureKind::Jpeg;
    else
        return false;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
    if (header.kind == PictureKind::Png && !PngDataCanHoldRows(p, size, width, height)) return false;
    if (header.kind == PictureKind::Jpeg && !JpegDataCanHoldBlocks(frame, size, width, height)) return false;
    header.width = width;
    header.height = height;
    return true;
}

} // namespace platform
