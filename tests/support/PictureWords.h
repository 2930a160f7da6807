#pragma once
// The words the placeholder maker writes on a picture, and the brightness tests that find its letters.
#include "support/ContentPicture.h"
#include "tools/content/PlaceholderRoles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace blindplay {

// The words the maker writes on a picture: a "name" mark's of the demo, else its own name's.
inline std::string WrittenWords(const std::string& path)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/ArtMarks.csv");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("name," + path + ",", 0) == 0) return line.substr(6 + path.size());
    return placeholder_roles::ShownName(path);
}

inline int Brightness(std::uint32_t p) { return static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)); }

// A card's own colour: the commonest of its opaque pixels.
inline int FillBrightness(const platform::ArgbImage& image)
{
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t p : image.pixels)
        if (p >> 24 == 255) ++counts[p];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? 0 : Brightness(most->first);
}

// The heights of the bands of rows, `margin` pixels inside the picture's edge, that hold a pixel
// `ink` picks out.
inline std::vector<int> InkBands(const platform::ArgbImage& image, int margin,
                                 const std::function<bool(std::uint32_t)>& ink)
{
    std::vector<int> bands;
    int run = 0;
    for (int y = margin; y < image.height - margin; ++y) {
        bool inked = false;
        for (int x = margin; x < image.width - margin && !inked; ++x)
            inked = ink(image.pixels[static_cast<size_t>(y) * image.width + x]);
        if (inked) {
            ++run;
        } else if (run > 0) {
            bands.push_back(run);
            run = 0;
        }
    }
    if (run > 0) bands.push_back(run);
    return bands;
}

} // namespace blindplay
