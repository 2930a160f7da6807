#include "platform/JpegDecode.h"
#include "platform/ImageHeader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace platform {
namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }

// A warning (level -1: the data cut short, a corrupt scan, a stray marker) is counted: libjpeg
// pads what is missing and goes on, and the picture it gives is not the one stored. The trace
// messages (levels 0 and up) are dropped.
void CountWarning(j_common_ptr info, int level)
{
    if (level < 0) ++info->err->num_warnings;
}

bool Warned(const ErrorJump& error) { return error.manager.num_warnings > 0; }

// The colour spaces the direct paths convert; CMYK and YCCK are left to the general decoder.
bool DirectColours(const jpeg_decompress_struct& info)
{
    return info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB ||
           info.jpeg_color_space == JCS_GRAYSCALE;
}

// The rows are read into `pixels` (width x height, already allocated); no C++ object with a
// destructor lives in this frame, as an error leaves it by longjmp.
bool ReadRows(jpeg_decompress_struct& info, ErrorJump& error, std::uint32_t* pixels, int width, int height)
{
    if (setjmp(error.jump)) return false;
    info.out_color_space = JCS_EXT_BGRA; // 0xAARRGGBB in a little-endian word
    info.quantize_colors = FALSE;
    jpeg_start_decompress(&info);
    if (static_cast<int>(info.output_width) != width || static_cast<int>(info.output_height) != height ||
        info.output_components != 4)
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels + static_cast<std::size_t>(info.output_scanline) * width);
        jpeg_read_scanlines(&info, &row, 1);
        if (Warned(error)) return false;
    }
    jpeg_finish_decompress(&info);
    return !Warned(error);
}

// Rows read into `strip` (width x stripRows, allocated by the caller) and handed to the sink strip
// by strip; like ReadRows, nothing with a destructor lives in this frame.
bool ReadStrips(jpeg_decompress_struct& info, ErrorJump& error, std::uint32_t* strip, int stripRows,
                const JpegStripSink& sink)
{
    if (setjmp(error.jump)) return false;
    const int width = static_cast<int>(info.image_width);
    info.out_color_space = JCS_EXT_BGRA;
    info.quantize_colors = FALSE;
    jpeg_start_decompress(&info);
    if (static_cast<int>(info.output_width) != width || info.output_height != info.image_height ||
        info.output_components != 4)
        return false;
    while (info.output_scanline < info.output_height) {
        const int first = static_cast<int>(info.output_scanline);
        int rows = 0;
        while (rows < stripRows && info.output_scanline < info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(strip + static_cast<std::size_t>(rows) * width);
            const JDIMENSION read = jpeg_read_scanlines(&info, &row, 1);
            if (read == 0 || Warned(error)) return false;
            rows += static_cast<int>(read);
        }
        if (!sink.strip(strip, first, rows)) return false;
    }
    jpeg_finish_decompress(&info);
    return !Warned(error);
}

// Every row of the picture decoded into `row` (width x 4 bytes, in `colours`) and dropped, to learn
// whether its data reads without a warning; like ReadRows, nothing with a destructor lives here.
bool ReadRowsDropped(jpeg_decompress_struct& info, ErrorJump& error, J_COLOR_SPACE colours, JSAMPLE* row,
                     std::size_t rowBytes)
{
    if (setjmp(error.jump)) return false;
    info.out_color_space = colours;
    info.quantize_colors = FALSE;
    jpeg_start_decompress(&info);
    if (static_cast<std::size_t>(info.output_width) * info.output_components > rowBytes) return false;
    while (info.output_scanline < info.output_height) {
        if (jpeg_read_scanlines(&info, &row, 1) == 0 || Warned(error)) return false;
    }
    jpeg_finish_decompress(&info);
    return !Warned(error);
}

bool ReadHeader(jpeg_decompress_struct& info, ErrorJump& error, const void* data, std::size_t size)
{
    if (setjmp(error.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && !Warned(error);
}

// A header read ahead that names a JPEG within the size limit.
bool HeaderFits(const void* data, std::size_t size, const PictureHeader& header)
{
    return data && size >= 4 && size <= 0x7FFFFFFF && header.kind == PictureKind::Jpeg && header.width > 0 &&
           header.height > 0 && header.width <= kMaxImageSide && header.height <= kMaxImageSide;
}

// The decoder over the bytes, its errors caught and its warnings counted, its header read without
// a warning and of the size read ahead.
bool OpenDecoder(jpeg_decompress_struct& info, ErrorJump& error, const void* data, std::size_t size, int width,
                 int height)
{
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOut;
    error.manager.emit_message = CountWarning;
    return ReadHeader(info, error, data, size) && static_cast<int>(info.image_width) == width &&
           static_cast<int>(info.image_height) == height;
}

} // namespace

bool DecodeJpegStrips(const void* data, std::size_t size, int stripRows, const JpegStripSink& sink)
{
    PictureHeader header;
    return ReadPictureHeader(data, size, header) && DecodeJpegStrips(data, size, header, stripRows, sink);
}

bool DecodeJpegStrips(const void* data, std::size_t size, const PictureHeader& header, int stripRows,
                      const JpegStripSink& sink)
{
    if (stripRows <= 0 || !sink.start || !sink.strip || !HeaderFits(data, size, header)) return false;
    const int width = header.width, height = header.height;
    jpeg_decompress_struct info{};
    ErrorJump error{};
    bool ok = OpenDecoder(info, error, data, size, width, height) && DirectColours(info) && sink.start(width, height);
    if (ok) {
        PixelVector strip(static_cast<std::size_t>(width) * std::min(stripRows, height));
        ok = ReadStrips(info, error, strip.data(), std::min(stripRows, height), sink);
    }
    jpeg_destroy_decompress(&info);
    return ok;
}

bool DecodeJpegDirect(const void* data, std::size_t size, ArgbImage& out)
{
    out = ArgbImage{};
    PictureHeader header;
    return ReadPictureHeader(data, size, header) && DecodeJpegDirect(data, size, header, out);
}

bool DecodeJpegDirect(const void* data, std::size_t size, const PictureHeader& header, ArgbImage& out)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "BGRA bytes are 0xAARRGGBB words");
    out = ArgbImage{};
    if (!HeaderFits(data, size, header)) return false;
    const int width = header.width, height = header.height;
    jpeg_decompress_struct info{};
    ErrorJump error{};
    bool ok = OpenDecoder(info, error, data, size, width, height) && DirectColours(info);
    if (ok) {
        out.pixels = PixelVector(static_cast<std::size_t>(width) * height);
        ok = ReadRows(info, error, out.pixels.data(), width, height);
    }
    jpeg_destroy_decompress(&info);
    if (!ok) {
        out = ArgbImage{};
        return false;
    }
    out.width = width;
    out.height = height;
    return true;
}

namespace {

// Whether the picture's every row reads without a warning, when its colour space is one `wanted`
// takes; each row is decoded into one row's room and dropped.
bool RowsReadClean(const void* data, std::size_t size, const PictureHeader& header,
                   bool (*wanted)(const jpeg_decompress_struct&), J_COLOR_SPACE colours)
{
    if (!HeaderFits(data, size, header)) return false;
    jpeg_decompress_struct info{};
    ErrorJump error{};
    bool ok = OpenDecoder(info, error, data, size, header.width, header.height) && wanted(info);
    if (ok) {
        const std::size_t rowBytes = static_cast<std::size_t>(header.width) * 4;
        std::vector<JSAMPLE> row(rowBytes);
        ok = ReadRowsDropped(info, error, colours, row.data(), rowBytes);
    }
    jpeg_destroy_decompress(&info);
    return ok;
}

bool OtherColours(const jpeg_decompress_struct& info)
{
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

} // namespace

bool JpegOtherColoursReadClean(const void* data, std::size_t size, const PictureHeader& header)
{
    return RowsReadClean(data, size, header, OtherColours, JCS_CMYK);
}

bool JpegDirectColoursReadClean(const void* data, std::size_t size, const PictureHeader& header)
{
    return RowsReadClean(data, size, header, DirectColours, JCS_EXT_BGRA);
}

} // namespace platform
