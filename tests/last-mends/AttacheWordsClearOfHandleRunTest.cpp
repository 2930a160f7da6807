// The attache case's catch: the case's own words stood across the slot, where the handle and the
// bolt it draws hid them ("Attache" and a handle over "case"). They now read whole, clear of both.
#include "core2/Sprite.h"
#include "support/PictureWordsShown.h"
#include "support/AttacheCatchRun.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using Core::THolder;

class AttacheWordsClearOfHandleRunTest : public blindplay::AttacheCatchRun<gamescreentest::ScreenRunTest> {
protected:
    // The close-up's back picture, the case (528 x 438 on the screen), under the catch.
    THolder<Core::CComponent> CaseBack() const
    {
        const auto open = inset->GetInset();
        if (!open) return nullptr;
        for (const auto& child : open->GetChildren()) {
            const Core::Rect b = child->GetBounds();
            if (Core::DynamicCast<Core::CSprite>(child) && std::fabs(b.Width() - 528.0f) < 2.0f &&
                std::fabs(b.Height() - 438.0f) < 2.0f)
                return child;
        }
        return nullptr;
    }
};

TEST_F(AttacheWordsClearOfHandleRunTest, TheCasesWordsReadWholeWhereverTheHandleStands)
{
    ASSERT_NO_FATAL_FAILURE(OpenCatch());
    const auto back = CaseBack();
    ASSERT_TRUE(back);
    SavePngIfAsked("attache-catch");
    const char* file = "images/Insets/References/PR_Slider/it_slideBack.png";
    EXPECT_GT(lastmends::WordsShown(
                  *engine, [&] { RunFrames(1); }, *back, file),
              0.95)
        << "the handle or the slot covers the case's words";
    // The handle drawn halfway to the line: the words still read.
    const Core::Rect grip = handle->GetBounds();
    const float x = (grip.left + grip.right) / 2, y = (grip.top + grip.bottom) / 2;
    Pointer(x, y, 10);
    Pointer(x, y, 1, true);
    for (int step = 1; step <= 10; ++step)
        Pointer(x - step * 10.0f, y, 1);
    SavePngIfAsked("attache-catch-halfway");
    EXPECT_GT(lastmends::WordsShown(
                  *engine, [&] { RunFrames(1); }, *back, file),
              0.95)
        << "the handle halfway covers the case's words";
    Pointer(x - 100.0f, y, 1, false, true);
}

} // namespace
