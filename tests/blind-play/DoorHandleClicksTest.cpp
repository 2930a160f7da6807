// The door handle played as the README says: a click on the screwdriver in the inventory row puts it
// in hand inside the puzzle (the row's press and release are not the puzzle's click), and a screw
// lifted by a click is set down by the next click, wherever that is.
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "support/DevRouteTest.h"
#include "support/DoorHandleLevels.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

class DoorHandleRowTest : public gamescreentest::ScreenRunTest {};

TEST_F(DoorHandleRowTest, TheScrewdriverClickedInTheRowStaysInHandAndTightensEachScrew)
{
    StartSeasonedPlayer();
    SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
    roomState.stateChanged = 0;
    roomState.stateName.clear();
    Profile().inventory["screwdriver"].count = 1;
    Profile().gameState.doorhandleLevels = {testsupport::ScrewsInTheirHoles()};
    const Core::THolder<Screens::CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    const auto core = StartPuzzle<CDoorHandleCore>(*room, "doorhandle-rowdone-0");
    ASSERT_TRUE(core);
    RunFrames(40);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory && inventory->GetController());
    const auto driver = inventory->GetController()->FindItem("screwdriver");
    ASSERT_TRUE(driver);
    Pointer(512, 740, 30); // the row rolls up under the pointer
    const Vector2 inRow = driver->LocalToWorld({0, 0});
    ClickAt(inRow);
    Pointer(512, 384, 10);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "screwdriver");
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        const Vector2 at = testsupport::kScreenCentre + core->Screws()[i]->GetPosition();
        ClickAt(at);
        RunFrames(8);
        EXPECT_EQ(core->Screws()[i]->state, 2) << i;
        EXPECT_EQ(core->Screws()[i]->hole, static_cast<std::int32_t>(i)) << i;
    }
    EXPECT_TRUE(core->IsSolved());
}

class DoorHandleClickTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "doorhandle-devdone-0")); // the entry and the scatter
    }
    Vector2 Loose(std::size_t i)
    {
        CHandleScrew& screw = *core->Screws()[i];
        CHandleScrew::Part loose;
        screw.GetScrew0(loose);
        return testsupport::kScreenCentre + screw.GetPosition() + loose->GetPosition();
    }
    Core::THolder<CDoorHandleCore> core;
};

// Where the second click lands, from the point the screw was lifted at.
struct DropCase {
    const char* name;
    bool onItsHole;
    Vector2 nudge;
};

class DoorHandleClickDropTest : public DoorHandleClickTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DoorHandleClickDropTest, AClickLiftsAScrewAndTheNextClickSetsItDown)
{
    const DropCase c = GetParam();
    Open();
    const Vector2 from = Loose(0);
    Click(from.x, from.y);
    RunFrames(2);
    ASSERT_TRUE(core->Carrying());
    const Vector2 hole = from + core->Board()->GetEmptyPlaces()[0]->GetPosition() - core->Screws()[0]->GetPosition();
    const Vector2 to = (c.onItsHole ? hole : from) + c.nudge;
    Pointer(to.x, to.y, 4);
    Click(to.x, to.y);
    RunFrames(10);
    EXPECT_FALSE(core->Carrying());
    EXPECT_FALSE(core->Dragged());
    EXPECT_EQ(core->Screws()[0]->hole, c.onItsHole ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Drops, DoorHandleClickDropTest,
                         testing::Values(DropCase{"WhereItWasLifted", false, {0, 0}},
                                         DropCase{"ThreePixelsOn", false, {3, 0}}, DropCase{"OnItsHole", true, {0, 0}}),
                         [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

} // namespace
