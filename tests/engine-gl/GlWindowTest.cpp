/*
 * Checks where game pixels land on the display and how pointer positions map back, by drawing
 * solid quads and reading the back buffer. Tests that look at colours read before Gfx_EndScene,
 * while the drawn scene is still in the buffer. The full-screen tests share a fixture that skips
 * unless the display is 1024 x 768 and really covered, because their expected numbers follow from
 * that size. The window's own states and a start without initialising are checked at the end.
 */
#include "support/FrameRunner.h"
#include "support/GlFixture.h"

#include "platform/gl/GlTestEvents.h"

namespace enginegl {
namespace {

struct Screen {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    // Rows run from the top down. There is no range check, so x and y must lie inside the size
    // that was read.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Screen ReadScreen()
{
    Screen s;
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failed
    // read the caller still gets a Screen and has to look at its size.
    EXPECT_TRUE(platform::gl::ReadBackBuffer(s.pixels, s.width, s.height));
    return s;
}

TEST_F(GlEngineTest, WindowedBackBufferShowsQuadsAtTheirGamePixels)
{
    const HTEXTURE red = SolidTexture(2, 2, 0xFFFF0000);
    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(0xFF000000);
    const EngineQuad q = Quad(100, 50, 20, 10, red);
    engine->Gfx_RenderQuad(&q);
    const Screen s = ReadScreen();
    engine->Gfx_EndScene();

    ASSERT_EQ(s.width, 1024);
    ASSERT_EQ(s.height, 768);
    EXPECT_EQ(s.At(100, 50), 0xFFFF0000u);
    // 20 x 10 from (100, 50) covers x 100 to 119 and y 50 to 59. This is the last pixel inside;
    // the next two checks are one step outside.
    EXPECT_EQ(s.At(119, 59), 0xFFFF0000u);
    EXPECT_EQ(s.At(120, 59), 0xFF000000u);
    EXPECT_EQ(s.At(100, 60), 0xFF000000u);
    EXPECT_TRUE(engine->System_GetStateBool(Windowed));
    EXPECT_EQ(engine->System_GetStateArea(WideStubArea0).right, 0); // no free areas in a window
}

TEST_F(GlEngineTest, AClearBetweenScenesClearsTheBackBuffer)
{
    const HTEXTURE red = SolidTexture(2, 2, 0xFFFF0000);
    ASSERT_TRUE(engine->Gfx_BeginScene());
    const EngineQuad q = Quad(100, 50, 20, 10, red);
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();
    // As the frame does it: clear first, then a scene that draws nothing there.
    engine->Gfx_Clear(0xFF0000FF);
    ASSERT_TRUE(engine->Gfx_BeginScene());
    const Screen s = ReadScreen();
    engine->Gfx_EndScene();
    // This pixel was red in the scene before, so blue shows that the clear reached the buffer.
    EXPECT_EQ(s.At(100, 50), 0xFF0000FFu);
    EXPECT_EQ(s.At(0, 0), 0xFF0000FFu);
}

// A full-screen display of 1024 x 768 (the offscreen driver's desktop) showing a 512 x 512 game.
class GlFullScreenTest : public GlEngineTest {
protected:
    void SetUp() override
    {
        Start({512, 512, false});
        // A skip inside Start returns from Start alone, so SetUp has to notice it and stop as
        // well.
        if (IsSkipped()) return;
        if (engine->System_GetStateBool(Windowed)) GTEST_SKIP() << "this video driver offers no full screen";
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        platform::gl::ReadBackBuffer(pixels, w, h);
        if (w != 1024 || h != 768)
            GTEST_SKIP() << "the full-screen cases are laid out for a 1024 x 768 display (the offscreen driver's)";
        // An X server without a window manager leaves the window at its first size and place, while
        // the video driver reports it full screen: the corners of the display are not drawn.
        if (!DrawsDisplayCorners())
            GTEST_SKIP() << "the display did not make the window full screen (an X server without a window manager)";
        // The window's own events (shown, the pointer entering it) are taken before a test posts its own.
        FrameRunner::Run(engine, 2, [](int) {});
    }

    bool DrawsDisplayCorners()
    {
        EXPECT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(0xFF00FF00);
        const Screen s = ReadScreen();
        engine->Gfx_EndScene();
        // The size is tested first, so an empty read ends the chain before At indexes into no
        // pixels.
        return s.width > 0 && s.height > 0 && s.At(0, 0) == 0xFF00FF00u && s.At(s.width - 1, 0) == 0xFF00FF00u &&
               s.At(0, s.height - 1) == 0xFF00FF00u && s.At(s.width - 1, s.height - 1) == 0xFF00FF00u;
    }

    // Fills the whole 512 x 512 game in red over a black clear, so that in the returned screen red
    // is the picture and black is free area.
    Screen DrawRedGame()
    {
        const HTEXTURE red = SolidTexture(2, 2, 0xFFFF0000);
        EXPECT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(0xFF000000);
        const EngineQuad q = Quad(0, 0, 512, 512, red);
        engine->Gfx_RenderQuad(&q);
        Screen s = ReadScreen();
        engine->Gfx_EndScene();
        return s;
    }
};

TEST_F(GlFullScreenTest, WideScreenKeepsTheRatioAndReportsTheSideAreas)
{
    engine->System_SetStateBool(WideScreen, true);
    const Screen s = DrawRedGame();
    ASSERT_EQ(s.width, 1024);
    ASSERT_EQ(s.height, 768);
    // 512 x 512 scaled by 1.5 to 768 x 768, centred: 128 free pixels on each side.
    EXPECT_EQ(s.At(127, 384), 0xFF000000u);
    EXPECT_EQ(s.At(128, 384), 0xFFFF0000u);
    // The picture's last column is 128 + 768 - 1 = 895, and it reaches up to row 0.
    EXPECT_EQ(s.At(895, 0), 0xFFFF0000u);
    EXPECT_EQ(s.At(896, 767), 0xFF000000u);

    const EngineArea left = engine->System_GetStateArea(WideStubArea0);
    const EngineArea right = engine->System_GetStateArea(WideStubArea1);
    // The areas are given in game pixels: 128 / 1.5 is 85.33, cut to 85. The left one runs from
    // -85 to 0, the right one from 512 to 597.
    EXPECT_EQ(left.left, -85);
    EXPECT_EQ(left.top, 0);
    EXPECT_EQ(left.right, 0);
    EXPECT_EQ(left.bottom, 512);
    EXPECT_EQ(right.left, 512);
    EXPECT_EQ(right.right, 597);

    // Game pixels beyond the picture's edge draw into the free areas.
    const HTEXTURE green = SolidTexture(2, 2, 0xFF00FF00);
    // This scene does not clear, so the red picture drawn before is still expected beside the
    // green area.
    ASSERT_TRUE(engine->Gfx_BeginScene());
    const EngineQuad stub =
        Quad(static_cast<float>(left.left), 0, static_cast<float>(left.right - left.left), 512, green);
    engine->Gfx_RenderQuad(&stub);
    const Screen withStub = ReadScreen();
    engine->Gfx_EndScene();
    // Game x -85 lies at 128 - 85 * 1.5 = 0.5 on the display, so column 10 is well inside the
    // green quad.
    EXPECT_EQ(withStub.At(10, 384), 0xFF00FF00u);
    EXPECT_EQ(withStub.At(200, 384), 0xFFFF0000u);
}

TEST_F(GlFullScreenTest, WithoutWideScreenThePictureFillsTheDisplay)
{
    engine->System_SetStateBool(WideScreen, false);
    // Each direction is scaled by itself, 1024 / 512 = 2 across and 768 / 512 = 1.5 down, which
    // leaves no free areas.
    const Screen s = DrawRedGame();
    EXPECT_EQ(s.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s.At(1023, 767), 0xFFFF0000u);
    EXPECT_EQ(engine->System_GetStateArea(WideStubArea1).right, 0);
}

TEST_F(GlFullScreenTest, ClipRectanglesAreInGamePixelsOnTheScaledPicture)
{
    engine->System_SetStateBool(WideScreen, true);
    const HTEXTURE red = SolidTexture(2, 2, 0xFFFF0000);
    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(0xFF000000);
    engine->Gfx_SetClipping(0, 0, 256, 512);
    engine->System_GetStateArea(WideStubArea0); // reading the areas keeps the clip
    const EngineQuad q = Quad(0, 0, 512, 512, red);
    engine->Gfx_RenderQuad(&q);
    const Screen s = ReadScreen();
    engine->Gfx_EndScene();
    // Game x 256 lies at 128 + 256 * 1.5 = 512 on the display.
    EXPECT_EQ(s.At(511, 384), 0xFFFF0000u);
    EXPECT_EQ(s.At(512, 384), 0xFF000000u);
    // The clip begins at the picture's left edge, column 128, so the free column beside it stays
    // black.
    EXPECT_EQ(s.At(127, 384), 0xFF000000u);
}

// A pointer position in the window and the game position that must come back for it, with or
// without the kept ratio.
struct MouseCase {
    bool wide;
    int windowX, windowY;
    float gameX, gameY;
};

class GlMouseMappingTest : public GlFullScreenTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(GlMouseMappingTest, PointerComesBackInGamePixels)
{
    const MouseCase& c = GetParam();
    engine->System_SetStateBool(WideScreen, c.wide);
    platform::gl::PostMouseMotion(c.windowX, c.windowY);
    // Results lie between 0 and 511, so -1 can only remain if the callback never ran.
    float x = -1, y = -1;
    FrameRunner::Run(engine, 1, [&](int) { engine->Input_GetMousePos(&x, &y); });
    EXPECT_FLOAT_EQ(x, c.gameX);
    EXPECT_FLOAT_EQ(y, c.gameY);
}

// With the ratio kept, x is (windowX - 128) / 1.5 and y is windowY / 1.5, with fractions dropped:
// 767 gives 511. A result outside the picture is held at its edge: 1000 gives 581 and comes back
// as 511. Without it x is halved, so 1023 gives 511.
INSTANTIATE_TEST_SUITE_P(Cases, GlMouseMappingTest,
                         ::testing::Values(MouseCase{true, 128, 0, 0, 0}, MouseCase{true, 512, 384, 256, 256},
                                           MouseCase{true, 895, 767, 511, 511},
                                           MouseCase{true, 20, 300, 0, 200}, // over a side area: the edge
                                           MouseCase{true, 1000, 300, 511, 200}, MouseCase{false, 512, 384, 256, 256},
                                           MouseCase{false, 1023, 0, 511, 0}, MouseCase{false, 2, 3, 1, 2}));

TEST_F(GlFullScreenTest, WindowedStateFollowsTheWindowBothWays)
{
    EXPECT_FALSE(engine->System_GetStateBool(Windowed));
    engine->System_SetStateBool(Windowed, true);
    EXPECT_TRUE(engine->System_GetStateBool(Windowed));
    // A change that the game did not make (as a desktop shortcut would) shows at once.
    platform::gl::SetFullScreenFromOutside(true);
    // The state is read from the window as it is now: the game's last request was for a window,
    // yet the answer is full screen.
    EXPECT_FALSE(engine->System_GetStateBool(Windowed));
    platform::gl::SetFullScreenFromOutside(false);
    EXPECT_TRUE(engine->System_GetStateBool(Windowed));
    // Read for its size alone: back in a window the buffer has the game's own 512 x 512, without
    // scaling.
    const Screen s = ReadScreen();
    EXPECT_EQ(s.width, 512);
    EXPECT_EQ(s.height, 512);
}

TEST_F(GlEngineTest, StatesOfTheWindow)
{
    EXPECT_NE(engine->System_GetStateHandle(WindowHandle), 0u);
    EXPECT_STREQ(engine->System_GetStateString(Title), "Quenlith");
    engine->System_SetStateString(Title, "Other");
    EXPECT_STREQ(engine->System_GetStateString(Title), "Other");
    engine->System_SetStateBool(HideMouse, false);
    EXPECT_FALSE(engine->System_GetStateBool(HideMouse));
    engine->System_SetStateHandle(SystemCursor, CursorHelp); // shown as the crosshair
    // The state returns the cursor that was set, not the shape that stands in for it.
    EXPECT_EQ(engine->System_GetStateHandle(SystemCursor), static_cast<std::uintptr_t>(CursorHelp));
    engine->System_SetStateHandle(SystemCursor, CursorHand);
    EXPECT_EQ(engine->System_GetStateHandle(SystemCursor), static_cast<std::uintptr_t>(CursorHand));
    engine->Input_RefreshPointer();
    EXPECT_EQ(engine->System_GetStateInt(ScreenBpp), 32);
}

// Does without the fixture, because it needs an engine that has not been initialised.
TEST(GlEngineLifecycle, StartNeedsInitiateAndAFrameFunction)
{
    platform::InstallGlEngine();
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    // Neither System_Initiate nor a frame function has come before this, so the start is refused
    // and leaves an error message.
    EXPECT_FALSE(engine->System_Start());
    EXPECT_NE(std::string(engine->System_GetErrorMessage()), "");
    EXPECT_EQ(engine->Texture_Create(4, 4), 0u); // no textures before the window stands
    // The reference is given back before the engine is uninstalled; the other order would call
    // into an engine already taken down.
    engine->Release();
    platform::UninstallEngine();
}

} // namespace
} // namespace enginegl
