// A click on an item of the inventory row while the row is on its way up under the pointer is the
// click on that item: taken up at once when the item is already under the pointer, else (a click on
// the place where it stands once up, the pointer just come there from the row's foot) as soon as
// the row stands.
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryItem.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/ScreenValueData.h"
#include "support/RemarkRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct RiseCase {
    const char* name;
    bool afterPulse;     // the item hint's pulse has raised and lowered the row first
    int framesOnTheFoot; // the pointer on the row's lower edge before it moves onto the item
    bool atItsPlace;     // press where the item stands once up, else where it is as the row rises
};

class RowRisingTakesTheClickRunTest : public blindplay::RemarkRunTest, public testing::WithParamInterface<RiseCase> {
protected:
    Core::THolder<Screens::CGameScreen> BoilerRoomWithTheWrench()
    {
        StartSeasonedPlayer();
        Profile().location = "BoilerRoom";
        Profile().chapter = 1;
        Profile().inventory["wrench"].count = 1;
        return EnterRoomPastItsWords();
    }
};

TEST_P(RowRisingTakesTheClickRunTest, TheClickTakesTheWrench)
{
    const RiseCase c = GetParam();
    const auto room = BoilerRoomWithTheWrench();
    ASSERT_TRUE(room);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    const auto roller = inventory->GetRoller();
    const auto wrench = inventory->GetController()->FindItem("wrench");
    ASSERT_TRUE(wrench);
    // Where the wrench stands in the raised row.
    Pointer(512, 740, 40);
    ASSERT_GT(roller->GetPanelTime(), 0.0f) << "the row did not rise under the pointer";
    const Core::Vector2 place = wrench->LocalToWorld({0, 0});
    Pointer(512, 300, 40);
    ASSERT_EQ(roller->GetPanelTime(), 0.0f) << "the row did not go down";
    if (c.afterPulse) {
        room->GetPlayer()->SendValue(ISpy::HintItem, ISpy::CScreenValueData(std::string("wrench")));
        ASSERT_TRUE(RunUntil([&] { return roller->IsOpening(); }, 60)) << "the pulse did not raise the row";
        ASSERT_TRUE(RunUntil([&] { return !roller->IsLocked() && roller->GetPanelTime() == 0.0f; }, 400))
            << "the row did not drop after the pulse";
    }
    Pointer(400, 767, c.framesOnTheFoot);
    Core::Vector2 at = place;
    if (!c.atItsPlace) {
        Pointer(place.x, 755, 1);
        // The wrench has come up into sight, the row still on its way.
        ASSERT_TRUE(RunUntil(
            [&] {
                return roller->IsOpening() && wrench->LocalToWorld({0, 0}).y < 745.0f;
            },
            20))
            << "the wrench never came under the pointer as the row rose";
        at = wrench->LocalToWorld({0, 0});
    }
    Pointer(at.x, at.y, 1, true);
    Pointer(at.x, at.y, 1, false, true);
    RunFrames(30);
    SavePngIfAsked(std::string("row-rising-click-") + c.name);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "wrench") << "the click on the rising row took nothing";
}

INSTANTIATE_TEST_SUITE_P(Clicks, RowRisingTakesTheClickRunTest,
                         testing::Values(RiseCase{"AfterThePulseAtOnce", true, 60, true},
                                         RiseCase{"FromTheFootAtOnce", false, 60, true},
                                         RiseCase{"OnTheRisingWrench", false, 2, false}),
                         [](const testing::TestParamInfo<RiseCase>& info) { return info.param.name; });

// The pointer resting on the screen's last row raises the row, which then stands still under it (not
// bobbing down and up as its foot leaves the pointer), until the pointer goes up into the room.
TEST_F(RowRisingTakesTheClickRunTest, TheRowStandsOverAPointerOnTheBottomEdge)
{
    const auto room = BoilerRoomWithTheWrench();
    ASSERT_TRUE(room);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    const auto roller = inventory->GetRoller();
    Pointer(512, 300, 20);
    Pointer(400, 767, 30);
    int standing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Pointer(400, 767, 1);
        standing += roller->IsPanelUp() && !roller->IsClosing();
    }
    EXPECT_EQ(standing, 30) << "the row does not stand over the pointer on the bottom edge";
    SavePngIfAsked("row-over-bottom-edge");
    Pointer(512, 300, 30);
    EXPECT_EQ(roller->GetPanelTime(), 0.0f) << "the row stayed up with the pointer in the room";
}

} // namespace
