// Clicks that come faster than the frames (a double click while the window draws slowly, as a
// driven pointer does with a short delay) reach the game one press per frame: none is lost, and
// each press comes where it was made, with the pointer moves after it held back until it has come.
#include "platform/gl/GlTestEvents.h"
#include "support/FrameRunner.h"
#include "support/GlFixture.h"

#include <vector>

namespace {

using enginegl::FrameRunner;
using platform::gl::PostMouseButton;
using platform::gl::PostMouseMotion;

struct Press {
    int frame;
    float x, y;
};

class DoubleClickEachPressTest : public enginegl::GlEngineTest {
protected:
    // Runs frames and notes each frame's press of the left button, with the pointer then.
    std::vector<Press> Presses(int frames)
    {
        std::vector<Press> seen;
        FrameRunner::Run(engine, frames, [&](int frame) {
            if (!engine->Input_KeyDown(1)) return;
            Press press{frame, 0, 0};
            engine->Input_GetMousePos(&press.x, &press.y);
            seen.push_back(press);
        });
        return seen;
    }
};

TEST_F(DoubleClickEachPressTest, BothPressesOfADoubleClickInOneFrameArriveInFramesOfTheirOwn)
{
    if (!Offscreen()) GTEST_SKIP() << "a real display moves the pointer by itself";
    for (int click = 0; click < 2; ++click) {
        PostMouseButton(1, true, 300, 400);
        PostMouseButton(1, false, 300, 400);
    }
    const std::vector<Press> seen = Presses(4);
    ASSERT_EQ(seen.size(), 2u) << "a press of the double click was lost";
    EXPECT_LT(seen[0].frame, seen[1].frame);
    for (const Press& press : seen) {
        EXPECT_FLOAT_EQ(press.x, 300);
        EXPECT_FLOAT_EQ(press.y, 400);
    }
}

TEST_F(DoubleClickEachPressTest, APressAfterAMoveInTheSameFrameComesWhereItWasMade)
{
    if (!Offscreen()) GTEST_SKIP() << "a real display moves the pointer by itself";
    // Two clicks at two places within one frame, a move between them and one after.
    PostMouseMotion(100, 100);
    PostMouseButton(1, true, 100, 100);
    PostMouseButton(1, false, 100, 100);
    PostMouseMotion(500, 600);
    PostMouseButton(1, true, 500, 600);
    PostMouseButton(1, false, 500, 600);
    PostMouseMotion(700, 50);
    const std::vector<Press> seen = Presses(4);
    ASSERT_EQ(seen.size(), 2u) << "a press was lost";
    EXPECT_FLOAT_EQ(seen[0].x, 100);
    EXPECT_FLOAT_EQ(seen[0].y, 100);
    EXPECT_FLOAT_EQ(seen[1].x, 500);
    EXPECT_FLOAT_EQ(seen[1].y, 600);
    float x = 0, y = 0;
    FrameRunner::Run(engine, 1, [&](int) { engine->Input_GetMousePos(&x, &y); });
    EXPECT_FLOAT_EQ(x, 700) << "the last move was lost";
    EXPECT_FLOAT_EQ(y, 50);
}

} // namespace
