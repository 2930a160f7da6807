// The wine board explains its own pictures: the strip that lights beside a bottle pointed at is its
// measure, numbered at the heights the wine reaches; the small glasses end in a stem and foot under
// their bowl, so that their wine does not float in the middle of a glass; and the light a bottle's
// wine casts beside it is a soft glow, not a dark box.
#include "support/ScreenPixels.h"
#include "game/minigames/DivideWineCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

using namespace Minigames;

namespace {

// Starts the demo's wine puzzle and judges its pictures by the brightness of pixels in a drawn
// frame. SetUp opens the board and lets it run before a test looks, and Part turns a picture's
// name into its rectangle, from which the tests work out their sample points. Each test places the
// pointer before it takes its shot, because what is lit depends on where the pointer rests.
class WinePictureRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
        core = Core::DynamicCast<CDivideWineCore>(StartPuzzle("dividewine-devdone-0"));
        ASSERT_TRUE(core && core->Board());
        RunFrames(40);
    }
    // The maps are searched in the order listed and the first match wins. An unknown name fails
    // the test without stopping it, so the caller goes on with a default rectangle.
    Core::Rect Part(const std::string& name)
    {
        CDivideWineAnim& board = *core->Board();
        for (const auto* map : {&board.GetBottleNumbers(), &board.GetGlasses(), &board.GetCaustics(),
                                &board.GetWineLevels(), &board.GetMasks()})
            if (const auto it = map->find(name); it != map->end()) return it->second->GetBounds();
        ADD_FAILURE() << "no part " << name;
        return {};
    }

    Core::THolder<CDivideWineCore> core;
};

TEST_F(WinePictureRunTest, ABottlesLitStripIsItsNumberedMeasure)
{
    for (int bottle = 0; bottle < 3; ++bottle) {
        const Core::Rect glass = Part("mask" + std::to_string(bottle));
        Pointer((glass.left + glass.right) / 2, (glass.top + glass.bottom) / 2, 20);
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "wine-measure-" + std::to_string(bottle));
        const Core::Rect strip = Part("bottleNumbers" + std::to_string(bottle));
        // The loops leave out a one-pixel rim, and all counts the samples inside it. A strip of 20
        // by 100 at whole coordinates gives 18 * 98 = 1764 samples, so more than 352 must be dark.
        int dark = 0, pale = 0, all = 0;
        for (float y = strip.top + 1; y < strip.bottom - 1; y += 1)
            for (float x = strip.left + 1; x < strip.right - 1; x += 1, ++all) {
                const float v = shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
                dark += v < 70;
                pale += v > 150;
            }
        EXPECT_GT(dark, all / 5) << "bottle " << bottle << ": its lit strip carries no numbers' plates";
        EXPECT_GT(pale, 8) << "bottle " << bottle << ": its lit strip carries no numbers";
        // Moves the pointer off this bottle before the next one is measured.
        Pointer(20, 740, 20);
    }
}

TEST_F(WinePictureRunTest, TheSmallGlassesStandOnAStemUnderTheirWine)
{
    Pointer(20, 740, 10);
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "wine-glasses");
    struct Glass {
        int bottle, full;
    };
    for (const Glass g : {Glass{1, 5}, Glass{2, 3}}) {
        const Core::Rect glass = Part("glass" + std::to_string(g.bottle));
        const Core::Rect wine = Part("wine" + std::to_string(g.bottle) + "_" + std::to_string(g.full));
        const float mid = (glass.left + glass.right) / 2;
        // The sampled row lies 30 below the wine, and the check after it keeps the row clear of
        // the foot: with the wine ending at 500 the row is 530, and the glass must reach below
        // 570.
        const float y = wine.bottom + 30;
        ASSERT_LT(y, glass.bottom - 40) << "bottle " << g.bottle;
        // The background just left of the glass is the reference. The points 28 to either side of
        // the middle must match it, while the stem between them is not sampled.
        const blindplay::Colour outside = shot.At(static_cast<int>(glass.left - 12), static_cast<int>(y));
        for (const float x : {mid - 28, mid + 28}) {
            const blindplay::Colour c = shot.At(static_cast<int>(x), static_cast<int>(y));
            EXPECT_LT(std::abs(c.Brightness() - outside.Brightness()), 8.0f)
                << "bottle " << g.bottle << ": glass drawn below its wine, beside the stem, at (" << x << ", " << y
                << ")";
        }
    }
}

TEST_F(WinePictureRunTest, TheWinesLightHasNoEdges)
{
    Pointer(20, 740, 10);
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    const Core::Rect light = Part("caustic0");
    // Each entry pairs a point 3 inside the light with one 4 outside at the same height, across
    // the left edge near the top and the right edge near the bottom. A left edge at 100 compares x
    // 103 with x 96, where a box would show a step in brightness.
    for (const auto& [x, y, ox, oy] :
         {std::array<float, 4>{light.left + 3, light.top + 3, light.left - 4, light.top + 3},
          std::array<float, 4>{light.right - 3, light.bottom - 3, light.right + 4, light.bottom - 3}}) {
        const float in = shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
        const float out = shot.At(static_cast<int>(ox), static_cast<int>(oy)).Brightness();
        EXPECT_LT(std::abs(in - out), 6.0f) << "the wine's light shows an edge at (" << x << ", " << y << ")";
    }
}

} // namespace
