// The attache case's catch in its room, dragged from its start to just short of the end: what shows
// outside the bar's frame, and the words over the slot, stay as they were (nothing slides out of the
// frame, the words stand still), and a mark stands across the slot where the handle must go.
#include "support/AttacheCatchRun.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class AttacheCatchGoalStillRunTest : public blindplay::AttacheCatchRun<gamescreentest::ScreenRunTest> {};

float ColourGap(const blindplay::Colour& a, const blindplay::Colour& b)
{
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// How many pixels of the box differ between the two frames.
int ChangedPixels(const blindplay::ScreenPixels& a, const blindplay::ScreenPixels& b, int left, int top, int right,
                  int bottom)
{
    int changed = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            changed += ColourGap(a.At(x, y), b.At(x, y)) > 24 ? 1 : 0;
    return changed;
}

TEST_F(AttacheCatchGoalStillRunTest, OnlyTheHandleAndItsBoltMoveInsideTheFrameAndTheGoalIsMarked)
{
    ASSERT_NO_FATAL_FAILURE(OpenCatch());
    ISpy::CAttacheSlider::PartHolder frame;
    ASSERT_TRUE(slider->GetTop(frame));
    const Core::Rect f = frame->GetBounds();
    const Core::Rect h = handle->GetBounds();
    const float y = (h.top + h.bottom) / 2, from = (h.left + h.right) / 2;
    Pointer(from, y, 10);
    const blindplay::ScreenPixels start(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("attache-catch-start");

    // The goal: across the slot just left of where the handle's left edge stands at the track's
    // start, above and below the handle's middle, a mark unlike the slot a little to its right.
    const Core::Vector2 goal = slider->LocalToWorld({slider->GetTrackStartX(), 0});
    const float edgeLeftOfMiddle = slider->LocalToWorld({slider->GetCursorX(), 0}).x - h.left;
    const int gx = static_cast<int>(std::lround(goal.x - edgeLeftOfMiddle)) - 3;
    int marked = 0;
    for (const float dy : {-0.45f, 0.45f}) {
        const int py = static_cast<int>(y + dy * (h.bottom - h.top));
        marked += ColourGap(start.At(gx, py), start.At(gx + 24, py)) > 60 ? 1 : 0;
    }
    EXPECT_EQ(marked, 2) << "no mark across the slot where the handle must go (x " << gx << ")";

    // Dragged to 4 px short of the goal and held there.
    const float to = goal.x + 4 + (from - slider->LocalToWorld({slider->GetCursorX(), 0}).x);
    Pointer(from, y, 1, true);
    for (int i = 1; i <= 20; ++i)
        Pointer(from + (to - from) * static_cast<float>(i) / 20, y, 1);
    Pointer(to, y, 4);
    ASSERT_TRUE(slider->IsDragging()) << "the handle was not held";
    ASSERT_GT(slider->GetValue(), 0.0f) << "the catch gave before the end";
    ASSERT_LT(slider->GetValue(), 10.0f) << "the handle did not follow";
    const blindplay::ScreenPixels nearGoal(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("attache-catch-near-goal");

    // Beside the frame, left and right, along its height: nothing came or went.
    const int top = static_cast<int>(f.top), bottom = static_cast<int>(f.bottom);
    const int left = static_cast<int>(f.left), right = static_cast<int>(f.right);
    EXPECT_EQ(ChangedPixels(start, nearGoal, left - 24, top, left - 1, bottom), 0)
        << "something slid out of the frame's left";
    EXPECT_EQ(ChangedPixels(start, nearGoal, right + 1, top, right + 24, bottom), 0)
        << "something slid out of the frame's right";
    // Inside the frame, above the handle's reach, where the words stand: unchanged.
    EXPECT_EQ(ChangedPixels(start, nearGoal, left + 1, top + 1, right - 1, static_cast<int>(h.top) - 1), 0)
        << "the words over the slot moved";
    Pointer(to, y, 1, false, true);
    RunFrames(10);
}

} // namespace
