// Every dial lock that turns only from its grip ring shows that ring: light and dark ridges in turn
// round the dial, at the radius where a press takes it, so a player sees where to take it.
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct GripDial {
    const char* path;
    float gripRadius; // in pixels from the picture's middle, inside the ring a press takes
};

// How often the light changes going once round the circle at that radius.
int ChangesRound(const platform::ArgbImage& image, float radius)
{
    const auto lightAt = [&](float angle) {
        const float u = (image.width / 2.0f + radius * std::cos(angle)) / image.width;
        const float v = (image.height / 2.0f + radius * std::sin(angle)) / image.height;
        const std::uint32_t p = testsupport::PictureAt(image, u, v);
        return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3 > 110;
    };
    int changes = 0;
    bool last = lightAt(0);
    for (int step = 1; step <= 720; ++step) {
        const bool now = lightAt(step * 6.2831853f / 720);
        changes += now != last;
        last = now;
    }
    return changes;
}

TEST(DialGripRings, EachDialTakenByItsRingShowsRidgesThere)
{
    for (const GripDial& dial : {GripDial{"images/Insets/References/FCPS_Safe/safe_lock_new.png", 60.0f},
                                 GripDial{"images/Insets/References/wardrobe_lockA.png", 68.0f}}) {
        const platform::ArgbImage image = testsupport::ContentPicture(dial.path);
        ASSERT_GT(image.width, 0) << dial.path;
        EXPECT_GE(ChangesRound(image, dial.gripRadius), 40) << dial.path << ": no ridges where the dial is taken";
    }
}

} // namespace
