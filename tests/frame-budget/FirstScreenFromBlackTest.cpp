// The game's first frame is black but for the pointer: the splash fades in from black, so the black
// frame the window shows as it opens (OpeningFrameTest) is what the game shows first; until the
// game draws its own pointer the system's is shown. A second later the splash picture is on screen.
#include "support/ProgramTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr float kPointerX = 512.0f, kPointerY = 384.0f;

class FirstScreenFromBlackTest : public testsupport::ProgramTest {
protected:
    void SetUp() override
    {
        StartEngine(testsupport::kDemoContent);
        engine->SetDrawPixels(true);
        engine->SetScreenPixels(true);
    }

    // Pixels that are not black on a grid of 8 x 8 pixels, leaving out the pointer's corner.
    int LitPixelsBesideThePointer()
    {
        const HTEXTURE screen = engine->BackBuffer();
        int lit = 0;
        for (int y = 0; y < 768; y += 8)
            for (int x = 0; x < 1024; x += 8) {
                const bool pointer = std::abs(x - kPointerX + 32) <= 64 && std::abs(y - kPointerY + 32) <= 64;
                lit += !pointer && (engine->Pixel(screen, x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
            }
        return lit;
    }
};

TEST_F(FirstScreenFromBlackTest, TheFirstFrameIsBlackAndTheSplashFadesInAfter)
{
    engine->SetDefaultDelta(0.0f); // the first frame comes at once after the start
    StartApplication();
    platform::FrameInput pointer;
    pointer.mouseX = kPointerX;
    pointer.mouseY = kPointerY;
    RunFrames(1, &pointer);
    EXPECT_FALSE(engine->Quads().empty()) << "the first screen draws in its first frame";
    EXPECT_EQ(LitPixelsBesideThePointer(), 0) << "the first frame is black";

    engine->SetDefaultDelta(kFrame);
    RunFrames(20);
    EXPECT_GT(LitPixelsBesideThePointer(), 1000) << "a second later the splash shows";
}

} // namespace
