// The number tag of a screw set in a hole stays in sight while the screwdriver is brought onto that
// hole: the tool's picture hangs below right of the pointer, where the tag once lay under it.
#include "support/DoorHandleRoute.h"
#include "support/ScreenPixels.h"
#include "game/screens/DevMinigameScreen.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <string>

using namespace Minigames;

namespace {

class DoorHandleTagClearOfScrewdriverRunTest : public blindplay::DoorHandleDevRouteTest {};

TEST_F(DoorHandleTagClearOfScrewdriverRunTest, TheTagShowsBesideTheToolOnItsHole)
{
    blindplay::GameScreenSize(*engine);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(core->Screws().size(), 6u);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    for (const auto& [screw, hole] : {std::pair<std::size_t, std::size_t>{4, 0}, {0, 3}, {2, 2}}) {
        Drag(LooseAt(screw), Hole(hole));
        RunFrames(20);
        ASSERT_EQ(core->Screws()[screw]->state, 1) << "screw " << screw << " was not set";
        const Core::Vector2 at = Hole(hole);
        Pointer(at.x, at.y, 4); // the screwdriver brought onto the hole, not yet clicked
        const auto held = screen->GetHeldPicture();
        ASSERT_TRUE(held && held->GetPicture()) << "the screwdriver in hand is not shown";
        const auto& tag = core->SetNumbers()[screw];
        ASSERT_TRUE(testsupport::PixelCheck::Shown(*tag->Root()));
        EXPECT_FALSE(tag->PlateBounds().Overlaps(held->GetPicture()->GetBounds()))
            << "screw " << screw << "'s tag lies under the screwdriver in hole No." << hole;
        const auto frame = [&] { RunFrames(1); };
        SavePngIfAsked("doorhandle-tag-by-tool-" + std::to_string(hole));
        testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
        EXPECT_THAT(check.CheckUncovered("screw " + std::to_string(screw) + "'s tag",
                                         Core::THolder<Core::CComponent>(tag->Label())),
                    testing::IsEmpty());
        Pointer(60, 300, 4);
    }
}

} // namespace
