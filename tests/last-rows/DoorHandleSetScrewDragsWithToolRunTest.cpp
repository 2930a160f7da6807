// The door handle with the screwdriver in hand: a screw set in a hole (the wrong one, say) is dragged
// to another hole as without the tool, and the tool stays in hand; a click on it still turns the
// tool on it. The drag once did nothing and dropped the screwdriver, also when the press, the move
// and the release came before a frame saw the move.
#include "support/DoorHandleRoute.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ToolDragCase {
    const char* name;
    bool inOneFrame; // the release comes in the frame after the press, far from it
};

class DoorHandleSetScrewDragsWithToolRunTest : public blindplay::DoorHandleDevRouteTest,
                                               public testing::WithParamInterface<ToolDragCase> {
protected:
    Core::Vector2 ScrewAt(std::size_t i) const { return testsupport::kScreenCentre + core->Screws()[i]->GetPosition(); }
    std::string Held() const { return core->Host() ? core->Host()->GetHeldItem() : std::string(); }
};

TEST_P(DoorHandleSetScrewDragsWithToolRunTest, ASetScrewDragsToAnotherHoleWithTheToolInHand)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(core->Screws().size(), 6u);
    ASSERT_EQ(Held(), "screwdriver");
    Drag(LooseAt(2), Hole(3));
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 60));
    ASSERT_EQ(core->Screws()[2]->state, 1) << "screw 2 was not set in hole No.3";
    ASSERT_EQ(core->Screws()[2]->hole, 3);

    if (GetParam().inOneFrame) {
        const Core::Vector2 from = ScrewAt(2), to = Hole(2);
        Pointer(from.x, from.y, 1, true);
        Pointer(to.x, to.y, 1, false, true);
    } else {
        Drag(ScrewAt(2), Hole(2));
    }
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 60));
    SavePngIfAsked(std::string("doorhandle-set-screw-dragged-") + GetParam().name);
    EXPECT_EQ(core->Screws()[2]->hole, 2) << "the drag did not take screw 2 out of hole No.3 into No.2";
    EXPECT_EQ(core->Screws()[2]->state, 1);
    EXPECT_EQ(core->HoleOwner()[3], -1);
    EXPECT_EQ(Held(), "screwdriver") << "the screwdriver left the hand";

    // A click on the screw, now in its own hole, still tightens it.
    const Core::Vector2 at = ScrewAt(2);
    Pointer(at.x, at.y, 2);
    Click(at.x, at.y);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 60));
    EXPECT_EQ(core->Screws()[2]->state, 2) << "the click did not tighten screw 2";
    EXPECT_EQ(Held(), "screwdriver");
}

INSTANTIATE_TEST_SUITE_P(Drags, DoorHandleSetScrewDragsWithToolRunTest,
                         testing::Values(ToolDragCase{"OverFrames", false}, ToolDragCase{"InOneFrame", true}),
                         [](const testing::TestParamInfo<ToolDragCase>& info) { return info.param.name; });

} // namespace
