// A large JPEG is decoded straight into the ARGB pixels the caller keeps: the process's peak
// while it loads rises by those pixels and little more, not by a decoded surface besides.
#include "platform/ImageCodec.h"
#include "platform/JpegDecode.h"
#include "support/ResidentSize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using framecost::kResidentSizeMeasurable;
using framecost::ResetPeak;
using framecost::StatusKb;

// A varied picture, so that the JPEG is not trivially small and every block decodes differently.
std::vector<std::uint8_t> EncodedJpeg(int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u | static_cast<std::uint32_t>((x * 7 + y) & 0xFF) << 16 |
                static_cast<std::uint32_t>((x ^ y) & 0xFF) << 8 | static_cast<std::uint32_t>((y * 3) & 0xFF);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("large-jpeg-" + std::to_string(getpid()) + ".jpg");
    std::vector<std::uint8_t> bytes;
    if (platform::WriteJpeg(path.string(), width, height, pixels.data())) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    return bytes;
}

TEST(LargeJpegDecode, PeakIsTheDecodedPixelsAlone)
{
    if (!kResidentSizeMeasurable) GTEST_SKIP() << "resident sizes are the sanitizer's here";
    const int width = 1280, height = 960;
    const std::vector<std::uint8_t> bytes = EncodedJpeg(width, height);
    ASSERT_FALSE(bytes.empty());
    if (!ResetPeak()) GTEST_SKIP() << "the peak cannot be reset here";
    const double before = StatusKb("VmRSS:");
    platform::ArgbImage image;
    ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
    const double rise = StatusKb("VmHWM:") - before;
    const double pixelsKb = width * height * 4 / 1024.0;
    EXPECT_LT(rise, pixelsKb + 1024) << "the pixels take " << pixelsKb << " KB; the peak rose by " << rise;
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
}

TEST(LargeJpegDecode, DirectPathRefusesWhatItDoesNotTake)
{
    platform::ArgbImage image;
    const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_FALSE(platform::DecodeJpegDirect(png, sizeof png, image));
    std::vector<std::uint8_t> cut = EncodedJpeg(64, 48);
    ASSERT_FALSE(cut.empty());
    cut.resize(cut.size() / 3);                                // the scan stops short
    platform::DecodeJpegDirect(cut.data(), cut.size(), image); // must not crash; libjpeg pads the rest
    EXPECT_TRUE(image.pixels.empty() || image.pixels.size() == 64u * 48u);
}

} // namespace
