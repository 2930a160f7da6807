// The README's ships: the marked ship dragged one cell up into the top row sails out of the board,
// and is seen to go: where it stood and where it was dropped, nothing of it is drawn afterwards.
#include "core2/Container.h"
#include "game/minigames/RushHourCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

using namespace Minigames;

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
