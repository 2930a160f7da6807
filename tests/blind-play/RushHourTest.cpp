// The ships' board.
#include "ScreenPixels.h"
#include "core2/Container.h"
#include "game/minigames/RushHourCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace Minigames;

// Each ship of the rush-hour board is drawn on the cells it takes: what the ship adds to the drawn
// board (its picture and shadow) is centred on the middle of its cells, along and across it, as a
// player reads which cells a ship stands in.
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

// The ships' board shows its cells: light lines run between the cells the ships move by, so that
// "one cell up" can be seen. Read on the drawn frame where no ship lies: on the line between two
// cells, and inside the cells beside it.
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

// The README's ships: the marked ship dragged one cell up into the top row sails out of the board,
// and is seen to go: where it stood and where it was dropped, nothing of it is drawn afterwards.
namespace {

class RushHourSailOutRunTest : public testsupport::DevRouteTest {
protected:
    bool Drawn(const Core::CComponent& part, Core::Vector2 at)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        return testsupport::PixelCheck(*engine, quads).ShowsAt(part, at);
    }
};

TEST_F(RushHourSailOutRunTest, TheMarkedShipSailsOutOfTheTopRow)
{
    auto core = Core::DynamicCast<CRushHourCore>(StartPuzzle("rushhourpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    const auto look = Core::DynamicCast<Core::CContainer>(core->Pieces().at(0)->look);
    ASSERT_TRUE(look);
    const auto hull = look->GetChildren().at(1); // "ship" over its "shadow"
    const Core::Rect b = hull->GetBounds();
    const Core::Vector2 from{(b.left + b.right) / 2, (b.top + b.bottom) / 2}, to = from + Core::Vector2{0, -70};
    ASSERT_TRUE(Drawn(*hull, from));
    Drag(from, to);
    RunFrames(10);
    ASSERT_TRUE(core->HasWinBanner());
    RunFrames(40); // 2 s
    EXPECT_FALSE(Drawn(*hull, from));
    EXPECT_FALSE(Drawn(*hull, to));
}

} // namespace
