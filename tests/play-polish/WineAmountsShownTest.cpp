// The wine board tells how much each bottle holds: every glass names its size on a dark plate, and
// the wine shown in a bottle names its amount of that size, so a player reads the amounts by sight.
#include "PlatesShown.h"
#include "PuzzleSight.h"
#include "game/minigames/DivideWineCore.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Minigames;

namespace {

using WineAmountsShownTest = playpolish::PuzzleSightTest;

using playpolish::ExpectPlates;
using playpolish::Plate;

TEST_F(WineAmountsShownTest, GlassesNameTheirSizesAndWinesTheirAmounts)
{
    auto core = OpenSettled<CDivideWineCore>("dividewine-devdone-0", "wine-open");
    ASSERT_TRUE(core);
    ASSERT_EQ(core->Amounts()[0], 8);
    const std::vector<Plate> open = {
        // On the big bottle's shoulder and on the small glasses' feet, clear of their wine.
        {"size of the first glass", 363, 368, 50, 18},
        {"size of the second glass", 551, 565, 50, 18},
        {"size of the third glass", 682, 565, 50, 18},
        {"the full bottle's amount", 349, 491, 80, 16},
    };
    ExpectPlates(Shown(), open);

    ASSERT_TRUE(core->Pour(0, 1));
    RunUntil([&] { return core->PendingPours() == 0 && !core->IsBusy(); }, 240);
    RunFrames(20);
    ASSERT_EQ(core->Amounts()[1], 5);
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("wine-poured")));
    const std::vector<Plate> poured = {
        {"the first bottle's amount", 349, 551, 80, 16},
        {"the second bottle's amount", 555, 404, 44, 16},
    };
    ExpectPlates(Shown(), poured);
}

} // namespace
