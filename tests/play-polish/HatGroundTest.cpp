// The hat fishing stands on a ground of its own: wherever the pointer can steer the cross, what shows
// is the game (its ground, hat, rod, cross or frame), never the room or the screen behind it.
#include "ScenePixels.h"
#include "game/minigames/HatFishingCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

using namespace Minigames;

namespace {

using HatGroundTest = testsupport::DevRouteTest;

TEST_F(HatGroundTest, EveryAimablePointShowsTheGame)
{
    playpolish::GameScreenSize(*engine);
    auto core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40); // the entry's fade
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("hat-ground")));
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    const std::string game = testsupport::PixelCheck::PathOf(*core);
    std::vector<std::string> outside;
    // The aim is kept within 50..974 by 50..718.
    for (float y = 50; y <= 718; y += 96)
        for (float x = 50; x <= 974; x += 132) {
            const std::string shown = check.ShownAt({x, y});
            if (shown.find("the quad of " + game) != 0)
                outside.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)) + ": " + shown);
        }
    EXPECT_THAT(outside, testing::IsEmpty());
}

} // namespace
