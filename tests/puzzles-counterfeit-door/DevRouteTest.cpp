// Both puzzles in the running program through the developer route ("DevMinigame"), headless over
// the build's demo content: solved by scripted mouse input, the solve logs the completion event.
#include "families/minigames/CounterfeitDoorPieces.h"
#include "app/DevAttributes.h"
#include "state/ProfileManager.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "support/DevRouteTest.h"
#include "support/DoorHandleLevels.h"

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

const Vector2 kCentre{512, 384};

class DevRoute : public testsupport::DevRouteTest {
protected:
    void Finish()
    {
        RunFrames(30);
        Click(512, 384 - 342); // the win exit, once it has faded in
        for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
            RunFrames(1);
        LeaveForTheFirstScreen();
    }
    // The route goes on to the first screen once the puzzle has closed.
    void LeaveForTheFirstScreen()
    {
        for (int i = 0; i < 200 && DevScreen(); ++i)
            RunFrames(1);
        EXPECT_FALSE(DevScreen());
    }
};

TEST_F(DevRoute, TheCounterfeitIsFoundAfterOneWeighing)
{
    auto core = Core::DynamicCast<CFindTheCounterfeitCore>(StartPuzzle("findthecounterfeit-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    // One genuine coin onto each pan: the first two single coins that are not the counterfeit.
    std::vector<int> genuine;
    for (int p = 0; p < 12 && genuine.size() < 2; ++p)
        if (core->Places()[static_cast<std::size_t>(p)].front()->weight == 20) genuine.push_back(p);
    const Vector2 pans[] = {core->PlacePositions()[12], core->PlacePositions()[13]};
    for (int k = 0; k < 2; ++k) {
        Drag(kCentre +
                 core->Places()[static_cast<std::size_t>(genuine[static_cast<std::size_t>(k)])].front()->Position(),
             kCentre + pans[k] + Vector2{0, 10});
        RunFrames(10);
    }
    EXPECT_EQ(core->Places()[12].size(), 1u);
    EXPECT_EQ(core->Places()[13].size(), 1u);
    Click(512 + 2, 384 - 257); // "ToggleButton"
    RunFrames(60);             // two genuine coins: the nudge has returned
    EXPECT_FALSE(core->IsBusy());
    EXPECT_EQ(core->WeighingsLeft(), 2);
    const auto fake = core->FindCounterfeit();
    ASSERT_TRUE(fake);
    CScalesAnim::Part cupPlace;
    core->Scales()->GetCupPlace(cupPlace);
    Drag(kCentre + fake->Position(), kCentre + cupPlace->GetPosition());
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    Finish();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

TEST_F(DevRoute, TheScrewsScatterGoIntoTheirHolesAndAreSavedOnExit)
{
    auto core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40); // the entry and the scatter
    ASSERT_FALSE(core->IsBusy());
    for (int i = 0; i < 6; ++i) {
        CHandleScrew& screw = *core->Screws()[static_cast<std::size_t>(i)];
        CHandleScrew::Part loose;
        screw.GetScrew0(loose);
        const Vector2 from = kCentre + screw.GetPosition() + loose->GetPosition();
        Drag(from,
             from + core->Board()->GetEmptyPlaces()[static_cast<std::size_t>(i)]->GetPosition() - screw.GetPosition());
        RunFrames(8);
        EXPECT_EQ(screw.hole, i);
    }
    Click(512 + 186, 384 - 342); // Exit
    RunFrames(20);
    EXPECT_TRUE(core->IsClosed());
    LeaveForTheFirstScreen();
    const auto& saved = CProfileManager::Instance().GetCurrentProfile().gameState.doorhandleLevels.at(0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(saved.screws[static_cast<std::size_t>(i)].state, 1);
        EXPECT_EQ(saved.screws[static_cast<std::size_t>(i)].hole, i);
    }
    EXPECT_FALSE(Logged("minigame finished: "));
}

TEST_F(DevRoute, TheScrewdriverTightensEveryScrewAndTheSixthWins)
{
    DevAttributes()["DevHeldItem"] = "screwdriver";
    auto core =
        Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0", testsupport::SaveScrewsSetInTheirHoles));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    EXPECT_FALSE(core->ScatterPending());
    for (int i = 0; i < 6; ++i) {
        CHandleScrew& screw = *core->Screws()[static_cast<std::size_t>(i)];
        ASSERT_EQ(screw.hole, i);
        // Its head shows over the hole, the screw's own place.
        const Vector2 at = kCentre + screw.GetPosition();
        Click(at.x, at.y);
        EXPECT_EQ(screw.state, 2) << i;
        RunFrames(8);
    }
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    Finish();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

} // namespace
