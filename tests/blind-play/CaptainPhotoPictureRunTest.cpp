// The captain's photo on the bridge, opened in the real program: the close-up shows a picture of a
// figure (a body down its middle, clear at its sides), no blank block of one colour.
#include "blind-play/ScreenPixels.h"
#include "game/scene/InsetStrategy.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

class CaptainPhotoPictureRunTest : public gamescreentest::ScreenRunTest {};

int Apart(const blindplay::Colour& a, const blindplay::Colour& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(CaptainPhotoPictureRunTest, ThePhotoShowsAFigure)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_captainphoto");
    RunFrames(150); // open, and the remark read out
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto photo = inset->GetInset()->FindChild(L"it_captainphoto");
    ASSERT_TRUE(photo);
    const Core::Rect b = photo->GetBounds();
    ASSERT_GT(b.right - b.left, 200.0f);
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("captain-photo");
    // Down the lower half, the body in the middle stands apart from the clear sides.
    const int middle = static_cast<int>((b.left + b.right) / 2), left = static_cast<int>(b.left) + 12;
    const int right = static_cast<int>(b.right) - 12;
    int apart = 0, rows = 0;
    for (int y = static_cast<int>(b.top + (b.bottom - b.top) * 0.6f); y < static_cast<int>(b.bottom) - 8;
         y += 4, ++rows)
        apart += Apart(pixels.At(middle, y), pixels.At(left, y)) > 60 &&
                 Apart(pixels.At(middle, y), pixels.At(right, y)) > 60;
    EXPECT_GT(apart * 4, rows * 3) << "no figure stands in the photo's middle";
}

} // namespace
