// The attache case's catch in the real program: the handle the player drags along the bar reads as a
// handle on the screen, bright against the bar, outlined, and ridged across like a grip.
#include "blind-play/ScreenPixels.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/InsetStrategy.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class AttacheHandleSightTest : public gamescreentest::ScreenRunTest {
protected:
    Core::THolder<ISpy::CAttacheSlider> OpenCatch(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_attache");
        RunFrames(150); // open, and the opening words read out
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        return inset ? Core::DynamicCast<ISpy::CAttacheSlider>(inset->GetHelperSpecial()) : nullptr;
    }
};

bool Amber(const blindplay::Colour& c) { return c.r > 200 && c.g > 140 && c.b < 110; }

TEST_F(AttacheHandleSightTest, TheHandleStandsBrightOutlinedAndRidgedOffItsBar)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    const auto slider = OpenCatch(*room);
    ASSERT_TRUE(slider) << "the catch did not open";
    ISpy::CAttacheSlider::ControlHolder handle;
    ASSERT_TRUE(slider->GetCursor(handle));
    const Core::Rect b = handle->GetBounds();
    ASSERT_GT(b.right - b.left, 10.0f);
    ASSERT_GT(b.bottom - b.top, 30.0f);
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("attache-handle");
    const int left = static_cast<int>(b.left), right = static_cast<int>(b.right);
    const int top = static_cast<int>(b.top), bottom = static_cast<int>(b.bottom);
    int amber = 0, all = 0;
    for (int y = top + 3; y < bottom - 3; ++y)
        for (int x = left + 3; x < right - 3; ++x, ++all)
            amber += Amber(pixels.At(x, y)) ? 1 : 0;
    EXPECT_GT(amber * 2, all) << "the handle is not bright amber over most of it";
    // Beside it, the bar it slides on is not amber: the handle stands off it.
    const int midY = (top + bottom) / 2;
    EXPECT_FALSE(Amber(pixels.At(left - 6, midY))) << "the bar beside the handle looks like the handle";
    // A dark outline at each side of the handle.
    const int midX = (left + right) / 2;
    for (const auto& [x, y] :
         {std::pair{left + 1, midY}, std::pair{right - 2, midY}, std::pair{midX, top + 1}, std::pair{midX, bottom - 2}})
        EXPECT_LT(pixels.At(x, y).Brightness(), 60) << "no dark outline at " << x << "," << y;
    // Down its middle, ridges make dark and light alternate: a grip.
    int changes = 0;
    bool wasDark = false;
    for (int y = top + 3; y < bottom - 3; ++y) {
        const bool dark = pixels.At(midX, y).Brightness() < 80;
        if (y > top + 3 && dark != wasDark) ++changes;
        wasDark = dark;
    }
    EXPECT_GE(changes, 8) << "the handle shows no grip ridges";
}

} // namespace
