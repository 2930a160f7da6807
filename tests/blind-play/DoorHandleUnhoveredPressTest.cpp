// The door handle with the screwdriver in hand, played by clicks that come with no pointer move
// before them (a driven pointer jumps and clicks at once): each press picks the screw or hole under
// its own position, so a screw is lifted and set as if the pointer had rested there first.
#include "app/DevAttributes.h"
#include "game/minigames/DoorHandleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

using namespace Minigames;

namespace {

using Core::Vector2;

class DoorHandleUnhoveredPressTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        DevAttributes()["DevHeldItem"] = "screwdriver";
        core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
        ASSERT_TRUE(core);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && !core->ScatterPending(); }, 400));
    }
    Vector2 LooseAt(std::size_t i)
    {
        CHandleScrew::Part loose;
        core->Screws()[i]->GetScrew0(loose);
        return testsupport::Middle(*loose);
    }
    Vector2 Hole(std::size_t j) const
    {
        return testsupport::kScreenCentre + core->Board()->GetEmptyPlaces()[j]->GetPosition();
    }
    // A press and release where the pointer lands in the press's own frame: no move came before.
    void JumpClick(const Vector2& at)
    {
        Pointer(at.x, at.y, 1, true);
        Pointer(at.x, at.y, 1, false, true);
    }
    Core::THolder<CDoorHandleCore> core;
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
