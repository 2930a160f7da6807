#pragma once
// The colour a placeholder picture of the demo content shows: the mean of its opaque pixels, and how
// far two colours lie apart for the eye.
#include "platform/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace playpolish {

struct Colour {
    double r = 0, g = 0, b = 0; // 0..255
};

// The picture's pixels (false when it cannot be read).
inline bool ReadPicture(const std::string& path, platform::ArgbImage& image)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::DecodeImage(bytes.data(), bytes.size(), image);
}

// The mean colour of the picture's opaque pixels (false when it cannot be read or has none).
inline bool MeanColour(const std::string& path, Colour& mean)
{
    platform::ArgbImage image;
    if (!ReadPicture(path, image)) return false;
    Colour sum;
    int count = 0;
    for (const std::uint32_t p : image.pixels) {
        if (p >> 24 < 255) continue;
        sum.r += (p >> 16) & 0xFF;
        sum.g += (p >> 8) & 0xFF;
        sum.b += p & 0xFF;
        ++count;
    }
    if (count == 0) return false;
    mean = {sum.r / count, sum.g / count, sum.b / count};
    return true;
}

inline double Distance(const Colour& a, const Colour& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// The contrast ratio of two colours (1 the same light, 21 black on white; text wants 4.5 or more).
inline double ContrastRatio(const Colour& a, const Colour& b)
{
    const auto luminance = [](const Colour& c) {
        const auto linear = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace playpolish
