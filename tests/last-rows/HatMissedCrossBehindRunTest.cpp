// The hat fishing: after a miss the cross flies back to its start, and its way may cross the hat.
// It was drawn over the hat while "Missed!" showed; it now goes back faint and behind the hat, so
// the hat shows whole in every frame of the way, and it is itself again once back.
#include "game/minigames/HatFishingCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Minigames;
using Core::Vector2;

namespace {

class HatMissedCrossBehindRunTest : public testsupport::DevRouteTest {
protected:
    // The pixels of the hat's inner part (its rim left out) that differ from the reference frame.
    static int Changed(const blindplay::ScreenPixels& frame, const blindplay::ScreenPixels& reference,
                       const Core::Rect& hat)
    {
        int changed = 0;
        for (int y = static_cast<int>(hat.top) + 4; y < static_cast<int>(hat.bottom) - 4; ++y)
            for (int x = static_cast<int>(hat.left) + 4; x < static_cast<int>(hat.right) - 4; ++x) {
                const blindplay::Colour a = frame.At(x, y), b = reference.At(x, y);
                const float d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
                changed += d > 40 ? 1 : 0;
            }
        return changed;
    }
};

TEST_F(HatMissedCrossBehindRunTest, TheCrossFlyingBackAfterAMissLeavesTheHatWhole)
{
    Core::THolder<CHatFishingCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "hatfishing-devdone-0"));
    const auto cross = core->CrossTarget();
    ASSERT_TRUE(core->Hat() && cross);
    // The cross held still well above the hat, out of its catch window: the way back runs straight
    // down across the hat.
    core->HoldSway({0, 0});
    const Vector2 hat = testsupport::Middle(*core->Hat());
    const Vector2 aim{hat.x, hat.y - 115};
    core->SetAim(aim);
    Pointer(aim.x, aim.y, 4);
    ASSERT_FALSE(core->InCatchWindow(testsupport::kScreenCentre + cross->GetPosition()));
    const Core::Rect hatBounds = core->Hat()->GetBounds();
    const blindplay::ScreenPixels reference(*engine, [&] { RunFrames(1); });
    const std::int32_t aimingLayer = cross->GetLayer();
    Click(aim.x, aim.y);
    ASSERT_FALSE(core->Caught());
    ASSERT_TRUE(core->IsBusy()) << "the throw was not taken as a miss";
    int overHat = 0;
    for (int frame = 0; frame < 30 && core->IsBusy(); ++frame) {
        const blindplay::ScreenPixels shown(*engine, [&] { RunFrames(1); });
        if (!cross->GetBounds().Overlaps(hatBounds)) continue;
        ++overHat;
        EXPECT_LT(cross->GetLayer(), core->Hat()->GetLayer()) << "frame " << frame;
        EXPECT_LE(Changed(shown, reference, hatBounds), 4) << "the cross is drawn over the hat in frame " << frame;
        // For a look by eye (it draws one frame more, unchecked).
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "hat-miss-frame-" + std::to_string(frame));
    }
    EXPECT_GT(overHat, 0) << "the cross's way back never crossed the hat";
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 40)) << "the cross never came back";
    RunFrames(1);
    EXPECT_EQ(cross->GetLayer(), aimingLayer) << "the cross back is not over the hat again";
    EXPECT_FLOAT_EQ(cross->GetAlpha(), 1.0f);
}

} // namespace
