// A loose screw of the door handle lifted by a click (not dragged) waits for the click that sets it
// down: while it waits it is framed as chosen, bright round its picture on the screen, and the frame
// goes once the screw is set down.
#include "ScreenPixels.h"
#include "blind-play/DoorHandleRoute.h"
#include "game/minigames/ChosenFrame.h"
#include "game/minigames/DoorHandleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;

class DoorHandleChosenMarkRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // Just outside the screw's picture on its left, top and right (the pointer stands on its middle,
    // its arrow running down to the right below it).
    std::array<Vector2, 3> Beside(std::size_t i)
    {
        CHandleScrew::Part loose;
        core->Screws()[i]->GetScrew0(loose);
        const Core::Rect b = loose->GetBounds();
        const float midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
        constexpr float out = CChosenFrame::kMargin + CChosenFrame::kThickness / 2;
        return {Vector2{b.left - out, midY}, Vector2{midX, b.top - out}, Vector2{b.right + out, midY}};
    }
    std::array<float, 3> BrightnessAt(const std::array<Vector2, 3>& points)
    {
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        std::array<float, 3> out{};
        for (std::size_t k = 0; k < points.size(); ++k)
            out[k] = screen.At(static_cast<int>(points[k].x), static_cast<int>(points[k].y)).Brightness();
        return out;
    }
    Core::THolder<CDoorHandleCore> core;
};

TEST_P(DoorHandleChosenMarkRunTest, AClickedScrewIsFramedUntilItIsSetDown)
{
    const std::size_t i = GetParam();
    core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && !core->ScatterPending(); }, 400));
    ASSERT_EQ(core->Screws()[i]->state, 0) << "screw " << i << " is not loose";
    const Vector2 at = blindplay::LooseScrewAt(*core, i);
    Pointer(at.x, at.y, 5);
    const auto points = Beside(i);
    const auto before = BrightnessAt(points);
    Click(at.x, at.y);
    RunFrames(5);
    ASSERT_TRUE(core->Carrying()) << "the click did not lift screw " << i;
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "doorhandle-chosen-" + std::to_string(i));
    const auto chosen = BrightnessAt(Beside(i));
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_GT(chosen[k], before[k] + 60) << "no chosen mark beside screw " << i << " (side " << k << ")";
    // Set down on a hole: the mark goes.
    const Vector2 hole = blindplay::HoleAt(*core, i);
    Pointer(hole.x, hole.y, 5);
    Click(hole.x, hole.y);
    RunFrames(30);
    ASSERT_FALSE(core->Carrying());
    const auto after = BrightnessAt(points);
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_LT(after[k], before[k] + 20) << "a mark stays where screw " << i << " lay (side " << k << ")";
}

INSTANTIATE_TEST_SUITE_P(Screws, DoorHandleChosenMarkRunTest, testing::Values(0u, 3u));

} // namespace
