// The door handle with the screwdriver taken from the inventory row, played by clicks only: a click
// lifts a loose screw and a click on a hole sets it there (the tool stays in hand), a click on a set
// screw tightens it in its own hole and pops it out of another's with a line that says so. The
// screwdriver is drawn beside the pointer, not over the screw or hole just clicked.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "blind-play/DoorHandleRoute.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "support/BoardLooks.h"
#include "support/DoorHandleLevels.h"
#include "support/PixelCheck.h"
#include "blind-play/RemarkRunTest.h"

#include <cmath>
#include <string>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

class DoorHandleClickToSetRunTest : public blindplay::RemarkRunTest {
protected:
    // The room with the handle's first visit open (its screws loose) and the screwdriver clicked
    // up from the row.
    void Open()
    {
        StartSeasonedPlayer();
        SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0;
        roomState.stateName.clear();
        Profile().inventory["screwdriver"].count = 1;
        Profile().gameState.doorhandleLevels.clear();
        room = PressPlay();
        ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
        core = StartPuzzle<CDoorHandleCore>(*room, "doorhandle-rowdone-0");
        ASSERT_TRUE(core);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && !core->ScatterPending(); }, 400));
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
        ASSERT_TRUE(inventory && inventory->GetController());
        const auto driver = inventory->GetController()->FindItem("screwdriver");
        ASSERT_TRUE(driver);
        Pointer(512, 740, 30); // the row rolls up under the pointer
        ClickAt(driver->LocalToWorld({0, 0}));
        Pointer(512, 384, 30); // and down again
        ASSERT_EQ(room->GetPlayer()->GetHeldItem(), "screwdriver");
    }
    Vector2 LooseAt(std::size_t i) { return blindplay::LooseScrewAt(*core, i); }
    Vector2 Hole(std::size_t j) { return blindplay::HoleAt(*core, j); }
    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<CDoorHandleCore> core;
};

struct SetCase {
    const char* name;
    std::size_t hole; // the hole screw 0 is clicked into
};

class DoorHandleClickToSetCaseTest : public DoorHandleClickToSetRunTest, public testing::WithParamInterface<SetCase> {};

TEST_P(DoorHandleClickToSetCaseTest, AClickedScrewIsSetByAClickOnAHoleAndTightenedOrPoppedByTheNext)
{
    const SetCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open());
    auto& screw = *core->Screws()[0];
    ClickAt(LooseAt(0));
    RunFrames(4);
    ASSERT_TRUE(core->Carrying()) << "a click does not lift the screw";
    ClickAt(Hole(c.hole));
    RunFrames(12);
    EXPECT_FALSE(core->Carrying());
    EXPECT_EQ(screw.state, 1) << "the screw is not set by the click on the hole";
    EXPECT_EQ(screw.hole, static_cast<std::int32_t>(c.hole));
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "screwdriver") << "the screwdriver left the hand";
    ClickAt(Hole(c.hole));
    RunFrames(20);
    const bool own = c.hole == 0;
    EXPECT_EQ(screw.state, own ? 2 : 0);
    EXPECT_EQ(screw.hole, own ? 0 : -1);
    if (!own) EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.doorhandle_wrong_hole")) << "the pop-out says nothing";
}

INSTANTIATE_TEST_SUITE_P(Holes, DoorHandleClickToSetCaseTest,
                         testing::Values(SetCase{"ItsOwnHole", 0}, SetCase{"AnotherScrewsHole", 4}),
                         [](const testing::TestParamInfo<SetCase>& info) { return info.param.name; });

TEST_F(DoorHandleClickToSetRunTest, TheScrewdriverInHandLeavesTheClickedScrewInSight)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto collect = Strategy<ISpy::CCollectItemStrategy>(*room);
    ASSERT_TRUE(collect && collect->GetCursorContainer());
    for (std::size_t i : {std::size_t{1}, std::size_t{3}}) {
        const Vector2 at = LooseAt(i);
        ClickAt(at);
        RunFrames(2);
        SavePngIfAsked("door-handle-clicked-screw-" + std::to_string(i));
        const auto picture = collect->GetCursorContainer()->GetPicture();
        ASSERT_TRUE(picture && testsupport::PixelCheck::Shown(*picture)) << "the screwdriver is not shown";
        const Core::Rect b = picture->GetBounds();
        // The screw clicked, round the pointer, stays clear of the picture.
        EXPECT_TRUE(b.left >= at.x + 1 || b.right <= at.x - 1 || b.top >= at.y + 1 || b.bottom <= at.y - 1)
            << "screw " << i << " at (" << at.x << ", " << at.y << ") is under the screwdriver's picture (" << b.left
            << ".." << b.right << ", " << b.top << ".." << b.bottom << ")";
        // And the picture goes with the pointer, its corner at it.
        EXPECT_LT(std::hypot(b.left - at.x, b.top - at.y), 8.0f) << "the screwdriver is not at the pointer";
        ClickAt(at); // set down again
        RunFrames(12);
    }
}

} // namespace
