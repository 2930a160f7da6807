// Each ship of the rush-hour board is drawn on the cells it takes: what the ship adds to the drawn
// board (its picture and shadow) is centred on the middle of its cells, along and across it, as a
// player reads which cells a ship stands in.
#include "ScreenPixels.h"
#include "game/minigames/RushHourCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Minigames;

namespace {

class RushHourShipsOnCellsSightTest : public testsupport::DevRouteTest,
                                      public testing::WithParamInterface<const char*> {};

TEST_P(RushHourShipsOnCellsSightTest, EveryShipIsDrawnOnItsCells)
{
    blindplay::GameScreenSize(*engine);
    const auto core = Core::DynamicCast<CRushHourCore>(StartPuzzle(GetParam()));
    ASSERT_TRUE(core);
    RunFrames(10);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, std::string("rushhour-ships-") + GetParam());
    ASSERT_FALSE(core->Pieces().empty());
    for (std::size_t n = 0; n < core->Pieces().size(); ++n) {
        const auto& ship = core->Pieces()[n];
        ASSERT_TRUE(ship && ship->look);
        // The middle of the cells the ship covers.
        float cx = 0, cy = 0;
        int cells = 0;
        for (const auto& column : core->Grid())
            for (const auto& slot : column)
                if (slot->piece.Get() == ship.Get()) cx += slot->centreX, cy += slot->centreY, ++cells;
        ASSERT_EQ(cells, ship->length) << "ship " << n;
        const Core::Vector2 middle = testsupport::kScreenCentre + Core::Vector2{cx / cells, cy / cells};
        ship->look->SetVisible(false);
        const blindplay::ScreenPixels without(*engine, [&] { RunFrames(1); });
        ship->look->SetVisible(true);
        const blindplay::ScreenPixels with(*engine, [&] { RunFrames(1); });
        // Only round the ship: the bar above the board changes from frame to frame (the skip charge).
        constexpr int kReach = 160;
        const int x0 = static_cast<int>(middle.x) - kReach, y0 = static_cast<int>(middle.y) - kReach;
        int left = 1024, right = -1, top = 768, bottom = -1;
        for (int y = std::max(0, y0); y < std::min(768, y0 + 2 * kReach); ++y)
            for (int x = std::max(0, x0); x < std::min(1024, x0 + 2 * kReach); ++x) {
                const blindplay::Colour a = with.At(x, y), b = without.At(x, y);
                if (std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) < 12) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, left) << "ship " << n << " draws nothing";
        const float drawnX = (left + right) / 2.0f, drawnY = (top + bottom) / 2.0f;
        EXPECT_NEAR(drawnX, middle.x, 2.5f)
            << "ship " << n << " drawn " << left << ".." << right << " across, cells' middle " << middle.x;
        EXPECT_NEAR(drawnY, middle.y, 2.5f)
            << "ship " << n << " drawn " << top << ".." << bottom << " down, cells' middle " << middle.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RushHourShipsOnCellsSightTest,
                         testing::Values("rushhourpuzzle-devdone-0", "rushhourpuzzle-devdone-1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("level") +
                                    std::string(info.param).substr(std::string(info.param).rfind('-') + 1);
                         });

} // namespace
