// A tutorial box's tail is a wedge of the bubble's own dark ground pointing out of the bubble's
// corner, with the room showing beside it: never a light card with a name too small to read.
// Read from the drawn frame of the player's first box.
#include "SearchRun.h"
#include "blind-play/ScreenPixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TutorialTailLooksRunTest : public blindplay::SearchRun {
protected:
    void SetUp() override
    {
        SearchRun::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The one tail the box shows.
    static Core::THolder<Core::CSprite> ShownTail(ISpy::CTutorialBox& look)
    {
        for (const auto& tail :
             {look.GetTopLeftTail(), look.GetTopRightTail(), look.GetBottomLeftTail(), look.GetBottomRightTail()})
            if (tail && tail->GetWorldAlpha() > 0.5f) return tail;
        return nullptr;
    }
    // A point of the tail's square, as shares (0 to 1) of each side counted from the corner that lies
    // under the bubble towards the corner that points away.
    static Core::Vector2 TailPoint(const Core::Rect& tail, const Core::Rect& bubble, float alongX, float alongY)
    {
        const float cx = (bubble.left + bubble.right) / 2, cy = (bubble.top + bubble.bottom) / 2;
        const bool right = (tail.left + tail.right) / 2 > cx, below = (tail.top + tail.bottom) / 2 > cy;
        const float x0 = right ? tail.left : tail.right, x1 = right ? tail.right : tail.left;
        const float y0 = below ? tail.top : tail.bottom, y1 = below ? tail.bottom : tail.top;
        return {x0 + (x1 - x0) * alongX, y0 + (y1 - y0) * alongY};
    }
    static float Apart(const blindplay::Colour& a, const blindplay::Colour& b)
    {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
};

TEST_F(TutorialTailLooksRunTest, TheTailIsTheBubblesGroundPointingOut)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(tutorials);
    RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80);
    const auto box = tutorials->GetBox();
    ASSERT_TRUE(box && box->GetBox());
    const auto tail = ShownTail(*box->GetBox());
    ASSERT_TRUE(tail) << "the box shows no tail";
    const Core::Rect tailRect = tail->GetBounds(), boxRect = box->GetBox()->GetTextBox()->GetBounds();
    const Core::Vector2 point = TailPoint(tailRect, boxRect, 0.6f, 0.6f),
                        beside = TailPoint(tailRect, boxRect, 0.12f, 0.9f),
                        words = {(boxRect.left + boxRect.right) / 2, boxRect.top + 4};
    const blindplay::ScreenPixels shown(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("tutorial-tail");
    const blindplay::Colour tip = shown.At(static_cast<int>(point.x), static_cast<int>(point.y));
    const blindplay::Colour ground = shown.At(static_cast<int>(words.x), static_cast<int>(words.y));
    const blindplay::Colour besideShown = shown.At(static_cast<int>(beside.x), static_cast<int>(beside.y));

    // The room where the tail stood, once a click has closed the box.
    ClickAt(512, 700);
    RunFrames(20);
    ASSERT_FALSE(tutorials->GetBox());
    const blindplay::ScreenPixels room(*engine, [&] { RunFrames(1); });
    const blindplay::Colour roomBeside = room.At(static_cast<int>(beside.x), static_cast<int>(beside.y));

    EXPECT_LT(Apart(tip, ground), 40.0f) << "the tail's point is not the bubble's ground (" << tip.r << ", " << tip.g
                                         << ", " << tip.b << ")";
    EXPECT_LT(Apart(besideShown, roomBeside), 40.0f) << "beside the tail's wedge the room does not show";
}

} // namespace
