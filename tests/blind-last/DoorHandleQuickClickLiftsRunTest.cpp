// The door handle: a click made as the pointer arrives on a loose screw (the move and the press in
// one frame, no rest over it first), also while the screw dragged just before still settles into
// its hole, lifts that screw, framed as chosen, and a click on its hole then sets it there, as a
// click after a rest does.
#include "support/DoorHandleRoute.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace Minigames;

namespace {

class DoorHandleQuickClickLiftsRunTest : public testsupport::DevRouteTest {
protected:
    void OpenEmptyHanded()
    {
        blindplay::GameScreenSize(*engine);
        DevAttributes().erase("DevHeldItem"); // nothing in hand, as before the screwdriver is taken
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "doorhandle-devdone-0"));
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && !core->ScatterPending(); }, 400));
        ASSERT_EQ(core->Screws().size(), 6u);
    }
    Core::Vector2 LooseAt(std::size_t i) { return blindplay::LooseScrewAt(*core, i); }
    Core::Vector2 Hole(std::size_t j) { return blindplay::HoleAt(*core, j); }

    Core::THolder<CDoorHandleCore> core;
};

// A screw dragged into its hole settles there for a moment; a quick click on the next screw made
// in that moment, however soon, is not lost.
TEST_F(DoorHandleQuickClickLiftsRunTest, AClickAsThePointerArrivesLiftsTheScrewAndTheHoleTakesIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmptyHanded());
    // Each row: the screw dragged into its hole, the frames from its release to the click on the
    // next, and the screw clicked.
    const struct {
        std::size_t dragged;
        int framesBetween;
        std::size_t clicked;
    } rows[] = {{0, 1, 2}, {1, 8, 3}, {4, 40, 5}};
    for (const auto& row : rows) {
        const Core::Vector2 from = LooseAt(row.dragged), hole = Hole(row.dragged);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
        Pointer(from.x, from.y, 2);
        Drag(from, hole);
        Pointer(hole.x, hole.y, row.framesBetween);
        const std::size_t i = row.clicked;
        const Core::Vector2 to = LooseAt(i);
        Pointer(to.x, to.y, 1, true);
        Pointer(to.x, to.y, 1, false, true);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
        RunFrames(2);
        SavePngIfAsked("doorhandle-quick-click-" + std::to_string(i));
        EXPECT_EQ(core->Screws()[row.dragged]->state, 1) << "screw " << row.dragged << " was not set by its drag";
        EXPECT_TRUE(core->Carrying()) << "a click on screw " << i << ", " << row.framesBetween
                                      << " frames after the drag before it, did not lift it";
        EXPECT_EQ(core->Dragged(), core->Screws()[i]) << "another screw was taken";
        const Core::Vector2 itsHole = Hole(i);
        Pointer(itsHole.x, itsHole.y, 6);
        Click(itsHole.x, itsHole.y);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
        EXPECT_EQ(core->Screws()[i]->state, 1) << "the click on hole " << i << " did not set the screw";
    }
}

// In the professor's room, as the player meets it: nothing in hand, the entry line read.
class DoorHandleQuickClickInRoomRunTest : public blindplay::DoorHandleInRoomRun {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenEmptyHanded(true));
        ASSERT_TRUE(room->GetPlayer()->GetHeldItem().empty());
    }

    void Drag(Core::Vector2 from, Core::Vector2 to)
    {
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 6; ++i)
            Pointer(from.x + (to.x - from.x) * static_cast<float>(i) / 6,
                    from.y + (to.y - from.y) * static_cast<float>(i) / 6, 1);
        Pointer(to.x, to.y, 1, false, true);
    }
};

TEST_F(DoorHandleQuickClickInRoomRunTest, AClickAsThePointerArrivesLiftsTheScrewAfterFiveDrags)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const std::size_t n : {0u, 1u, 3u, 4u, 5u}) {
        Pointer(LooseAt(n).x, LooseAt(n).y, 3);
        Drag(LooseAt(n), Hole(n));
        // The last drag is followed at once by the click, as a quick player goes on.
        if (n != 5) ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
    }
    const std::size_t i = 2;
    const Core::Vector2 to = LooseAt(i);
    Pointer(to.x, to.y, 1, true);
    Pointer(to.x, to.y, 1, false, true);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
    RunFrames(2);
    SavePngIfAsked("doorhandle-quick-click-in-room");
    for (const std::size_t n : {0u, 1u, 3u, 4u, 5u})
        EXPECT_EQ(core->Screws()[n]->state, 1) << "screw " << n << " was not set by its drag";
    EXPECT_TRUE(core->Carrying()) << "a quick click on screw " << i << " as the pointer arrived did not lift it";
    const Core::Vector2 hole = Hole(i);
    Pointer(hole.x, hole.y, 6);
    ClickAt(hole);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 120));
    EXPECT_EQ(core->Screws()[i]->state, 1) << "the click on hole " << i << " did not set the screw";
}

} // namespace
