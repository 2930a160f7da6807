// The door handle's Reset, as the guide tells it: every screw comes out loose and lies beside the
// handle again, on level 1 the three it opens with tightened too.
#include "support/DoorHandleRoute.h"

#include <gtest/gtest.h>

namespace {

class DoorHandleResetLoosensAllRunTest : public blindplay::DoorHandleDevRouteTest {};

TEST_F(DoorHandleResetLoosensAllRunTest, LevelOneResetLoosensEveryScrew)
{
    Minigames::CDoorHandleCore* opened = nullptr;
    core = Core::DynamicCast<Minigames::CDoorHandleCore>(StartPuzzle("doorhandle-devdone-1"));
    ASSERT_TRUE(core);
    opened = core.Get();
    ASSERT_TRUE(RunUntil([&] { return !opened->IsBusy() && !opened->ScatterPending(); }, 400));
    int tightened = 0;
    for (const auto& screw : core->Screws())
        tightened += screw->state == 2 ? 1 : 0;
    ASSERT_EQ(tightened, 3) << "level 1 no longer opens with three screws tightened";
    core->Reset();
    ASSERT_TRUE(RunUntil([&] { return !opened->IsBusy(); }, 100));
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        EXPECT_EQ(core->Screws()[i]->state, 0) << "screw " << i;
        EXPECT_EQ(core->Screws()[i]->hole, -1) << "screw " << i;
    }
}

} // namespace
