// The attache case's catch, in the real program.
#include "blind-play/RemarkRunTest.h"
#include "blind-play/ScreenPixels.h"
#include "support/AttacheCatchRun.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <string>

// The attache case's catch in the real program: the handle the player drags along the bar reads as a
// handle on the screen, bright against the bar, outlined, and ridged across like a grip.
namespace {

class AttacheHandleSightTest : public blindplay::AttacheCatchRun<gamescreentest::ScreenRunTest> {};

bool Amber(const blindplay::Colour& c) { return c.r > 200 && c.g > 140 && c.b < 110; }

TEST_F(AttacheHandleSightTest, TheHandleStandsBrightOutlinedAndRidgedOffItsBar)
{
    ASSERT_NO_FATAL_FAILURE(OpenCatch());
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

// The attache case's catch dragged home in the real program: once the close-up has closed, the
// remark left on the screen reads as a success, the case open, and tells how to look inside.
namespace {

class AttacheOpenedRunTest : public blindplay::AttacheCatchRun<blindplay::RemarkRunTest> {};

TEST_F(AttacheOpenedRunTest, TheCatchDraggedHomeSaysTheCaseIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(OpenCatch());
    ISpy::CAttacheSlider::PartHolder bar;
    ASSERT_TRUE(slider->GetBottom(bar));
    const Core::Rect h = handle->GetBounds(), b = bar->GetBounds();
    const float y = (h.top + h.bottom) / 2, from = (h.left + h.right) / 2;
    Pointer(from, y, 2);
    Pointer(from, y, 1, true);
    for (int i = 1; i <= 20; ++i)
        Pointer(from + (b.left - 20 - from) * static_cast<float>(i) / 20, y, 1);
    Pointer(b.left - 20, y, 1, false, true);
    ASSERT_TRUE(slider->IsSolvedNow()) << "the catch did not give";
    ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); }, 200));
    RunFrames(30);
    const std::wstring said = Said(*room, Seen::InsideAndUncovered);
    SavePngIfAsked("attache-opened");
    EXPECT_NE(said.find(L"open"), std::wstring::npos) << "the remark does not say the case opened";
    EXPECT_EQ(said.find(L"back"), std::wstring::npos) << "the remark reads like the catch springing back";
    EXPECT_NE(said.find(L"inside"), std::wstring::npos) << "the remark does not say how to look in";
}

} // namespace
