#pragma once
// A dark plate carrying light letters where a board names something for the player to read (a
// glass's size, a wheel's role).
#include "support/ScenePixels.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace playpolish {

// A plate on the screen.
struct Plate {
    const char* name;
    int left, top, width, height;
};

// Whether the area is a dark plate carrying light letters (seen through a glass the plate greys,
// still far darker than what lies round it); empty when it is.
inline std::string PlateFault(const Frame& frame, const Plate& plate)
{
    int dark = 0, light = 0, all = 0;
    for (int y = plate.top; y < plate.top + plate.height; ++y)
        for (int x = plate.left; x < plate.left + plate.width; ++x, ++all) {
            dark += frame.LumaAt(x, y) < 130 ? 1 : 0;
            light += frame.LumaAt(x, y) > 170 ? 1 : 0;
        }
    if (dark * 2 < all)
        return std::string(plate.name) + ": no dark plate (" + std::to_string(dark) + " of " + std::to_string(all) +
               " dark)";
    if (light < 10) return std::string(plate.name) + ": no letters on the plate";
    return {};
}

inline void ExpectPlates(const Frame& frame, const std::vector<Plate>& plates)
{
    ASSERT_FALSE(frame.pixels.empty());
    for (const Plate& plate : plates)
        EXPECT_EQ(PlateFault(frame, plate), "");
}

} // namespace playpolish
