#pragma once
// A picture of the build's demo content decoded as the game decodes it, and its pixel at a point
// given as a share of its width and height.
#include "platform/ImageCodec.h"
#include "support/DemoContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// The picture at that path under the demo content; empty (and a failure) when it cannot be read.
inline platform::ArgbImage ContentPicture(const std::string& path)
{
    std::ifstream in(kDemoContent + "/" + path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    platform::ArgbImage image;
    EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image)) << path;
    return image;
}

// The ARGB pixel at (u, v), each from 0 to 1; 0 for an empty picture.
inline std::uint32_t PictureAt(const platform::ArgbImage& image, float u, float v)
{
    if (image.width <= 0 || image.height <= 0) return 0;
    const int x = std::min(image.width - 1, static_cast<int>(u * image.width));
    const int y = std::min(image.height - 1, static_cast<int>(v * image.height));
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

} // namespace testsupport
