#include "platform/PngDecode.h"

#include "platform/PixelVector.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include <png.h>

namespace platform {
namespace {

struct PngSource {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->at) png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

// Damaged data leaves by longjmp, silently: the caller tells what failed.
[[noreturn]] void LeavePngDecode(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void IgnorePngWarning(png_structp, png_const_charp) {}

// The header read and the layout checked; 0xAARRGGBB words asked for. No C++ object with a
// destructor lives in this frame, as an error leaves it by longjmp.
bool ReadPngLayout(png_structp png, png_infop info, int width, int height)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    if (static_cast<int>(w) != width || static_cast<int>(h) != height || depth != 8 ||
        interlace != PNG_INTERLACE_NONE || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGBA) ||
        png_get_valid(png, info, PNG_INFO_tRNS))
        return false;
    png_set_bgr(png); // B, G, R, A bytes: 0xAARRGGBB in a little-endian word
    if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<std::size_t>(width) * 4;
}

// Rows read into `strip` (width x stripRows, allocated by the caller) and handed to the sink
// strip by strip; like ReadPngLayout, nothing with a destructor lives in this frame.
bool ReadPngStrips(png_structp png, png_infop info, std::uint32_t* strip, int width, int height, int stripRows,
                   const PngStripSink& sink)
{
    if (setjmp(png_jmpbuf(png))) return false;
    for (int first = 0; first < height; first += stripRows) {
        const int rows = std::min(stripRows, height - first);
        for (int row = 0; row < rows; ++row)
            png_read_row(png, reinterpret_cast<png_bytep>(strip + static_cast<std::size_t>(row) * width), nullptr);
        if (!sink.strip(strip, first, rows)) return false;
    }
    png_read_end(png, info); // the data's end checked, as the general decoder checks it
    return true;
}

} // namespace

bool DecodePngStrips(const void* data, std::size_t size, const PictureHeader& header, int stripRows,
                     const PngStripSink& sink)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "BGRA bytes are 0xAARRGGBB words");
    if (!data || stripRows <= 0 || !sink.start || !sink.strip || header.kind != PictureKind::Png || header.width <= 0 ||
        header.height <= 0 || header.width > kMaxImageSide || header.height > kMaxImageSide)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, LeavePngDecode, IgnorePngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{static_cast<const unsigned char*>(data), size, 0};
    bool ok = info != nullptr;
    if (ok) {
        png_set_read_fn(png, &source, ReadPngBytes);
        ok = ReadPngLayout(png, info, header.width, header.height) && sink.start(header.width, header.height);
    }
    if (ok) {
        const int rows = std::min(stripRows, header.height);
        PixelVector strip(static_cast<std::size_t>(header.width) * rows);
        ok = ReadPngStrips(png, info, strip.data(), header.width, header.height, rows, sink);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}

} // namespace platform
