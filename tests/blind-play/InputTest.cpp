// The pointer and the keyboard as the game reads them.
#include "platform/EngineKeys.h"
#include "platform/gl/GlTestEvents.h"
#include "support/ContentPicture.h"
#include "support/FrameRunner.h"
#include "support/GlFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Clicks that come faster than the frames (a double click while the window draws slowly, as a
// driven pointer does with a short delay) reach the game one press per frame: none is lost, and
// each press comes where it was made, with the pointer moves after it held back until it has come.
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

// A key held down repeats as the keyboard repeats it, so that Backspace held in a name goes on
// deleting. Escape and Enter do not: each answers one screen (Escape cuts a puzzle's line short, then
// presses its Exit), and their repeats, from a key held a moment too long, would answer the next.
namespace {

using enginegl::FrameRunner;
using platform::gl::PostKey;

struct HeldCase {
    const char* name;
    int key;
    int keysSeen; // one press and two repeats
};

class HeldKeyRepeatTest : public enginegl::GlEngineTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldKeyRepeatTest, OnlyKeysThatEditRepeat)
{
    const HeldCase& c = GetParam();
    ASSERT_TRUE(PostKey(c.name, true));
    PostKey(c.name, true, true);
    PostKey(c.name, true, true);
    PostKey(c.name, false);
    int seen = 0;
    FrameRunner::Run(engine, 5, [&](int) { seen += engine->Input_GetKey() == c.key ? 1 : 0; });
    EXPECT_EQ(seen, c.keysSeen);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyRepeatTest,
                         testing::Values(HeldCase{"Escape", KeyEscape, 1}, HeldCase{"Return", KeyEnter, 1},
                                         HeldCase{"Backspace", KeyBackspace, 3}),
                         [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

} // namespace

// The pointer the game draws itself is a plain arrow, and a carried thing (in the inventory row and
// on the pointer while held) is a rimmed card that reads what it is.
namespace {

// An arrow leaves the picture's top right and bottom left corners clear, where a card is opaque;
// the plain pointer's tip is its top left corner, where the pointer points.
TEST(PointerPictures, EachPointerIsAnArrow)
{
    for (const char* path : {"images/cursor.png", "images/cursorHand1.png", "images/cursorHand2.png",
                             "images/cursorGlass.png", "images/cursorGlassSmall.png", "images/cursorHand1Small.png"}) {
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        EXPECT_EQ(testsupport::PictureAt(image, 0.95f, 0.05f) >> 24, 0u) << path << ": the top right is not clear";
        EXPECT_EQ(testsupport::PictureAt(image, 0.05f, 0.98f) >> 24, 0u) << path << ": the bottom left is not clear";
    }
    EXPECT_EQ(testsupport::PictureAt(testsupport::ContentPicture("images/cursor.png"), 0.02f, 0.05f) >> 24, 0xFFu)
        << "no tip at the top left";
}

// The row's things are told apart at a glance: each card's name is written across its middle band.
TEST(PointerPictures, ACarriedThingReadsItsName)
{
    for (const char* path : {"images/Items/screwdriver.png", "images/Items/axe.png", "images/Items/binoculars.png"}) {
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        const std::uint32_t fill = testsupport::PictureAt(image, 0.5f, 0.5f);
        int inked = 0;
        for (float u = 0.3f; u <= 0.7f; u += 0.02f)
            for (float v = 0.42f; v <= 0.58f; v += 0.02f)
                if (testsupport::PictureAt(image, u, v) != fill) ++inked;
        EXPECT_GT(inked, 0) << path << ": no name across the middle";
    }
}

} // namespace
