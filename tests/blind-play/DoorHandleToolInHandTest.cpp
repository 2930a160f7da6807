// The door handle opened directly with the screwdriver in hand, as the README's developer route
// has it: the screwdriver shows on the pointer, loose screws are still dragged into their holes with
// it in hand, and each screw set in its hole is tightened by a click. A level ended by Skip opens
// again with its screws tightened under the "Well done", not loose.
#include "blind-play/DoorHandleRoute.h"
#include "state/ProfileManager.h"
#include "support/DoorHandleLevels.h"
#include "support/PixelCheck.h"

#include <cmath>

using namespace Minigames;

namespace {

using Core::Vector2;

class DoorHandleToolInHandTest : public blindplay::DoorHandleDevRouteTest {
protected:
    // Where screw i stands, whatever its state.
    Vector2 ScrewAt(std::size_t i) const { return testsupport::kScreenCentre + core->Screws()[i]->GetPosition(); }
};

TEST_F(DoorHandleToolInHandTest, TheScrewsAreSetAndTightenedWithTheScrewdriverInHand)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_FALSE(core->IsBusy());
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    Pointer(300, 600, 2);
    const auto picture = screen->GetHeldPicture();
    ASSERT_TRUE(picture && picture->GetPicture()) << "the screwdriver in hand is not shown";
    EXPECT_TRUE(testsupport::PixelCheck::Shown(*picture->GetPicture()));
    EXPECT_LT(std::hypot(picture->GetPosition().x - 300, picture->GetPosition().y - 600), 1.0f)
        << "the screwdriver does not go with the pointer";
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        const Vector2 from = LooseAt(i);
        const Vector2 grip = from - testsupport::kScreenCentre - core->Screws()[i]->GetPosition();
        Drag(from, Hole(i) + grip);
        RunFrames(10);
        EXPECT_EQ(core->Screws()[i]->state, 1) << "screw " << i << " is not set in its hole";
        EXPECT_EQ(core->Screws()[i]->hole, static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        const Vector2 at = ScrewAt(i);
        Pointer(at.x, at.y, 2);
        Click(at.x, at.y);
        RunFrames(10);
        EXPECT_EQ(core->Screws()[i]->state, 2) << "screw " << i << " is not tightened";
    }
    EXPECT_TRUE(core->IsSolved());
}

TEST_F(DoorHandleToolInHandTest, ALevelEndedBySkipOpensWithItsScrewsTightened)
{
    ASSERT_NO_FATAL_FAILURE(Open([] {
        // What Skip leaves: the level marked solved over the board as it was, screws loose.
        State::DoorHandleLevelState level = testsupport::ScrewsInTheirHoles(0);
        for (State::DoorHandleScrewState& screw : level.screws) {
            screw.hole = -1;
            screw.x += 300;
        }
        level.solved = 1;
        State::CProfileManager::Instance().GetCurrentProfile().gameState.doorhandleLevels = {level};
    }));
    const auto quads = NextFrameQuads();
    testsupport::PixelCheck check(*engine, quads);
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        CHandleScrew& screw = *core->Screws()[i];
        EXPECT_EQ(screw.state, 2) << i;
        CHandleScrew::Part tight, loose;
        screw.GetScrew2(tight);
        screw.GetScrew0(loose);
        ASSERT_TRUE(tight && loose);
        EXPECT_GT(tight->GetWorldAlpha(), 0.9f) << "screw " << i << " is not shown tightened";
        EXPECT_LT(loose->GetWorldAlpha(), 0.1f) << "screw " << i << " is shown loose";
        const Vector2 at = ScrewAt(i);
        EXPECT_LT(std::hypot(at.x - Hole(i).x, at.y - Hole(i).y), 1.0f) << "screw " << i << " is not in its hole";
        EXPECT_TRUE(check.ShowsAt(*tight, at)) << "screw " << i << " is not drawn in its hole: " << check.ShownAt(at);
    }
}

} // namespace
