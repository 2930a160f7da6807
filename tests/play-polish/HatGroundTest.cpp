// The hat fishing stands on a ground of its own: wherever the pointer can steer the cross, what shows
// is the game (its ground, hat, rod, cross or frame), never the room or the screen behind it.
#include "PuzzleSight.h"
#include "game/minigames/HatFishingCore.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

using namespace Minigames;

namespace {

using HatGroundTest = playpolish::PuzzleSightTest;

TEST_F(HatGroundTest, EveryAimablePointShowsTheGame)
{
    // The hat sways without end: the frame is judged as soon as the entry's fade is over.
    auto core = OpenSettled<CHatFishingCore>("hatfishing-devdone-0", "hat-ground", false);
    ASSERT_TRUE(core);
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
