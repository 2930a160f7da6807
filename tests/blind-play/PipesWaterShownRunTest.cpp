// The pipes read by sight through the developer route: water that runs shows as blue along the pipes
// it fills, so turning the tilted valve visibly lets the water on towards the outlets.
#include "ScreenPixels.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

using namespace Minigames;

namespace {

class PipesWaterShownRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The points of the board drawn in a strong blue.
    int BluePoints(const std::string& look)
    {
        Pointer(20, 740, 2);
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        int blue = 0;
        for (int x = 150; x < 874; x += 2)
            for (int y = 110; y < 660; y += 2) {
                const blindplay::Colour c = screen.At(x, y);
                if (c.b > c.r + 90 && c.b > c.g + 30) ++blue;
            }
        return blue;
    }
};

TEST_F(PipesWaterShownRunTest, TurningTheTiltedValveShowsTheWaterRunOn)
{
    Core::THolder<CPipeMiniGameCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "pipespuzzle-devdone-0", 120));
    std::size_t tilted = core->Valves().size();
    for (std::size_t i = 0; i < core->Valves().size(); ++i)
        if (core->Valves()[i] && core->Valves()[i]->GetAngle() > 0.5f) tilted = i;
    ASSERT_LT(tilted, core->Valves().size()) << "no tilted valve";
    const int before = BluePoints("pipes-before-turn");
    const Core::Rect b = core->Valves()[tilted]->GetBounds();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(40);
    const int after = BluePoints("pipes-after-turn");
    EXPECT_GT(after, before + 400) << "no more water shows after the turn (" << before << " -> " << after << ")";
}

} // namespace
