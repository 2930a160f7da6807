// The ships: the marked ship pushed up past the board's top edge with its way clear is leaving by
// the exit. It is told nothing about being blocked while held there, and once let go it sails out.
#include "support/ScreenPixels.h"
#include "core2/Container.h"
#include "game/minigames/RushHourCore.h"
#include "support/DevRouteTest.h"

using namespace Minigames;

namespace {

class ShipsExitTakesNoBlockedLineRunTest : public testsupport::DevRouteTest {};

TEST_F(ShipsExitTakesNoBlockedLineRunTest, TheMarkedShipHeldPastTheExitIsNotBlocked)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CRushHourCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "rushhourpuzzle-devdone-0"));
    // The marked ship starts one cell below the top row with nothing above it.
    const auto look = Core::DynamicCast<Core::CContainer>(core->Pieces().front()->look);
    ASSERT_TRUE(look);
    const Core::Rect hull = look->GetChildren().at(1)->GetBounds(); // "ship" over its "shadow"
    const Core::Vector2 from{(hull.left + hull.right) / 2, (hull.top + hull.bottom) / 2};
    Pointer(from.x, from.y, 1, true);
    // Far past the top edge, still inside the window (leaving it would let the ship go).
    for (int i = 1; i <= 4; ++i)
        Pointer(from.x, from.y - 55.0f * static_cast<float>(i), 1);
    RunFrames(10);
    ASSERT_TRUE(core->Dragged());
    ASSERT_TRUE(core->BlockedLine());
    EXPECT_FALSE(core->BlockedLine()->IsShown()) << "the ship leaving by the exit was told it is blocked";
    Pointer(from.x, from.y - 220.0f, 1, false, true);
    RunFrames(30);
    EXPECT_TRUE(core->IsSolved());
}

} // namespace
