// The door handle with the screwdriver in hand, played by clicks that come with no pointer move
// before them (a driven pointer jumps and clicks at once): each press picks the screw or hole under
// its own position, so a screw is lifted and set as if the pointer had rested there first.
#include "blind-play/DoorHandleRoute.h"
#include "support/PixelCheck.h"

using namespace Minigames;

namespace {

using Core::Vector2;

class DoorHandleUnhoveredPressTest : public blindplay::DoorHandleDevRouteTest {
protected:
    // A press and release where the pointer lands in the press's own frame: no move came before.
    void JumpClick(const Vector2& at)
    {
        Pointer(at.x, at.y, 1, true);
        Pointer(at.x, at.y, 1, false, true);
    }
};

TEST_F(DoorHandleUnhoveredPressTest, ClicksWithNoMoveBeforeThemLiftSetAndTightenEachScrew)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Pointer(40, 40, 4);
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        auto& screw = *core->Screws()[i];
        JumpClick(LooseAt(i));
        RunFrames(4);
        EXPECT_TRUE(core->Carrying()) << "screw " << i << " is not lifted by a click with no move before it";
        JumpClick(Hole(i));
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 100));
        EXPECT_EQ(screw.state, 1) << "screw " << i << " is not set by a click on its hole";
        EXPECT_EQ(screw.hole, static_cast<std::int32_t>(i));
        JumpClick(Hole(i));
        RunFrames(20);
        EXPECT_EQ(screw.state, 2) << "screw " << i << " is not tightened by a click";
        Pointer(40, 40, 2);
    }
    EXPECT_TRUE(core->IsSolved());
}

} // namespace
