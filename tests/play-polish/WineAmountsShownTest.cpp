// The wine board tells how much each bottle holds: every glass names its size on a dark plate, and
// the wine shown in a bottle names its amount of that size, so a player reads the amounts by sight.
#include "PuzzleSight.h"
#include "game/minigames/DivideWineCore.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Minigames;

namespace {

using WineAmountsShownTest = playpolish::PuzzleSightTest;

// A plate on the screen where a glass or a shown wine names its amount.
struct Plate {
    const char* name;
    int left, top, width, height;
};

// Whether the area is a dark plate carrying light letters (seen through a glass the plate greys, still far darker than the wine).
std::string PlateFault(const playpolish::Frame& frame, const Plate& plate)
{
    int dark = 0, light = 0, all = 0;
    for (int y = plate.top; y < plate.top + plate.height; ++y)
        for (int x = plate.left; x < plate.left + plate.width; ++x, ++all) {
            dark += frame.LumaAt(x, y) < 130 ? 1 : 0;
            light += frame.LumaAt(x, y) > 170 ? 1 : 0;
        }
    if (dark * 2 < all)
        return std::string(plate.name) + ": no dark plate (" + std::to_string(dark) + " of " + std::to_string(all) +
               " dark)";
    if (light < 10) return std::string(plate.name) + ": no letters on the plate";
    return {};
}

void ExpectPlates(const playpolish::Frame& frame, const std::vector<Plate>& plates)
{
    ASSERT_FALSE(frame.pixels.empty());
    for (const Plate& plate : plates)
        EXPECT_EQ(PlateFault(frame, plate), "");
}

TEST_F(WineAmountsShownTest, GlassesNameTheirSizesAndWinesTheirAmounts)
{
    auto core = OpenSettled<CDivideWineCore>("dividewine-devdone-0", "wine-open");
    ASSERT_TRUE(core);
    ASSERT_EQ(core->amounts[0], 8);
    const std::vector<Plate> open = {
        {"size of the first glass", 363, 236, 50, 18},
        {"size of the second glass", 551, 535, 50, 18},
        {"size of the third glass", 682, 535, 50, 18},
        {"the full bottle's amount", 349, 491, 80, 16},
    };
    ExpectPlates(Shown(), open);

    ASSERT_TRUE(core->Pour(0, 1));
    RunUntil([&] { return core->pendingPours == 0 && !core->IsBusy(); }, 240);
    RunFrames(20);
    ASSERT_EQ(core->amounts[1], 5);
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("wine-poured")));
    const std::vector<Plate> poured = {
        {"the first bottle's amount", 349, 551, 80, 16},
        {"the second bottle's amount", 555, 404, 44, 16},
    };
    ExpectPlates(Shown(), poured);
}

} // namespace
