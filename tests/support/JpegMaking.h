#pragma once
// JPEGs written by libjpeg as a test asks for them, and their frame header made to claim another
// size: the pictures of the tests of damaged and hollow JPEGs.
#include <gtest/gtest.h>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace testsupport {

struct JpegMaking {
    int width = 8, height = 8;
    J_COLOR_SPACE colours = JCS_GRAYSCALE;
    bool flat = false;        // every sample 0: as well packed as a picture gets
    bool progressive = false; // with optimized Huffman tables, as jpegtran -progressive writes
    bool arithmetic = false;
};

inline int Components(J_COLOR_SPACE colours) { return colours == JCS_GRAYSCALE ? 1 : colours == JCS_CMYK ? 4 : 3; }

// A JPEG written by libjpeg as asked, samples varied unless flat.
inline std::string MakeJpeg(const JpegMaking& m)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(m.width);
    info.image_height = static_cast<JDIMENSION>(m.height);
    info.input_components = Components(m.colours);
    info.in_color_space = m.colours;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (m.progressive) jpeg_simple_progression(&info);
    info.optimize_coding = m.progressive || m.flat ? TRUE : FALSE;
    info.arith_code = m.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    const int samples = m.width * info.input_components;
    std::vector<JSAMPLE> row(static_cast<std::size_t>(samples));
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < samples; ++x)
            row[static_cast<std::size_t>(x)] = m.flat ? 0 : static_cast<JSAMPLE>((x * 7 + y * 3 + (x * y) / 5) & 0xFF);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), outSize);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// The bytes with the frame header's size made to claim width x height.
inline std::string Claiming(std::string bytes, int width, int height)
{
    for (std::size_t at = 2; at + 9 <= bytes.size();) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker >= 0xC0 && marker <= 0xCB && marker != 0xC4 && marker != 0xC8) {
            bytes[at + 5] = static_cast<char>(height >> 8);
            bytes[at + 6] = static_cast<char>(height & 0xFF);
            bytes[at + 7] = static_cast<char>(width >> 8);
            bytes[at + 8] = static_cast<char>(width & 0xFF);
            return bytes;
        }
        at += 2 + (static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

} // namespace testsupport
