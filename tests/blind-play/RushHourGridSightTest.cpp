// The ships' board shows its cells: light lines run between the cells the ships move by, so that
// "one cell up" can be seen. Read on the drawn frame where no ship lies: on the line between two
// cells, and inside the cells beside it.
#include "game/minigames/RushHourCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "ScreenPixels.h"

#include <gtest/gtest.h>

using namespace Minigames;

namespace {

class RushHourGridSightTest : public testsupport::DevRouteTest {};

TEST_F(RushHourGridSightTest, LinesShowBetweenTheCells)
{
    blindplay::GameScreenSize(*engine);
    const auto core = Core::DynamicCast<CRushHourCore>(StartPuzzle("rushhourpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(10);
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "rushhour-grid");
    // Cells of the bottom row and the one above it, on the right where the demo level has no ship.
    const auto centre = [&](int column, int row) {
        const auto slot = core->Grid().at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
        return testsupport::kScreenCentre + Core::Vector2{slot->centreX, slot->centreY};
    };
    const float half = CRushHourCore::kCellSize / 2.0f;
    for (int column : {3, 4}) {
        SCOPED_TRACE("column " + std::to_string(column));
        const Core::Vector2 inside = centre(column, 5), above = centre(column, 4);
        const Core::Vector2 between{inside.x, inside.y - half};
        const float line = pixels.At(static_cast<int>(between.x), static_cast<int>(between.y)).Brightness();
        for (const Core::Vector2 cell : {inside, above})
            EXPECT_GT(line, pixels.At(static_cast<int>(cell.x), static_cast<int>(cell.y)).Brightness() + 60)
                << "no line between the cells";
        const Core::Vector2 side{inside.x + half, inside.y};
        EXPECT_GT(pixels.At(static_cast<int>(side.x), static_cast<int>(side.y)).Brightness(),
                  pixels.At(static_cast<int>(inside.x), static_cast<int>(inside.y)).Brightness() + 60)
            << "no line beside the cell";
    }
}

} // namespace
