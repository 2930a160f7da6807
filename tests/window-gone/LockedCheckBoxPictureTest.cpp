// A check box that cannot be changed (Wide screen in a window) hides its tick, on or off: its grey
// plate must read as locked, not as half of the tick that an enabled box shows.
#include "support/ContentPicture.h"
#include <gtest/gtest.h>
#include <cstdint>

namespace {

bool Dark(std::uint32_t argb)
{
    const std::uint32_t r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    return argb >> 24 > 128 && r + g + b < 3 * 100;
}

TEST(LockedCheckBoxPicture, TheGreyPlateShowsAPadlockNotAStroke)
{
    const platform::ArgbImage lock = testsupport::ContentPicture("images/ui/controls/chek_lock.png");
    ASSERT_GT(lock.width, 0);
    // A stroke corner to corner is not the same mirrored; a padlock is.
    for (int y = 0; y < lock.height; ++y)
        for (int x = 0; x < lock.width / 2; ++x) {
            const auto at = [&](int col) { return lock.pixels[static_cast<size_t>(y) * lock.width + col]; };
            ASSERT_EQ(Dark(at(x)), Dark(at(lock.width - 1 - x))) << "a stroke across the plate at " << x << ", " << y;
        }
    struct Point {
        float u, v;
        bool ink;
        const char* what;
    };
    for (const Point& p :
         {Point{0.5f, 0.65f, true, "the padlock's body"}, Point{0.5f, 0.25f, true, "its shackle"},
          Point{0.25f, 0.2f, false, "the tick's stroke"}, Point{0.75f, 0.2f, false, "the tick's stroke"}})
        EXPECT_EQ(Dark(testsupport::PictureAt(lock, p.u, p.v)), p.ink) << p.what;
}

} // namespace
