// The strip path of a large JPEG (DecodeJpegStrips, as the window engine feeds GlTexture::WriteRows
// with it): the first byte picks the strip height, the rest is the picture. Every strip must follow
// the one before within the size the sink was started with, and its pixels are all copied, as the
// texture upload copies them; success means every row arrived.
#include "platform/JpegDecode.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const int stripRows = 1 + data[0] % 64;
    int width = 0, height = 0, next = 0;
    std::vector<std::uint32_t> upload; // what the texture upload copies of each strip
    platform::JpegStripSink sink;
    sink.start = [&](int w, int h) {
        if (w <= 0 || h <= 0 || w > platform::kMaxImageSide || h > platform::kMaxImageSide) std::abort();
        width = w;
        height = h;
        return true;
    };
    sink.strip = [&](std::uint32_t* pixels, int first, int rows) {
        if (first != next || rows <= 0 || rows > stripRows || first + rows > height) std::abort();
        upload.assign(pixels, pixels + static_cast<std::size_t>(width) * rows);
        next = first + rows;
        return true;
    };
    if (platform::DecodeJpegStrips(data + 1, size - 1, stripRows, sink) && next != height) std::abort();
    return 0;
}
