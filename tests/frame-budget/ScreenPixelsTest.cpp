// The headless engine keeps back-buffer pixels only when asked: a run that only follows the game
// clears and draws no screen pixels, while render targets (read back by the game) are always drawn.
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each round installs a new headless engine, sets the screen size, initiates it, sets the screen
// pixel switch, draws, reads pixels back and uninstalls the engine. Recorded quads and events are
// checked beside the pixels, because recording must go on even where nothing is painted.
struct PixelCase {
    std::string name;
    bool screenPixels;
    bool onTarget;
    bool drawn; // the clear and the quad change pixels
};

// Stretches the whole texture over a square at the origin; dividing each corner by size gives
// texture coordinates of 0 or 1 whatever the texture measures.
EngineQuad WholeQuad(HTEXTURE tex, float size)
{
    EngineQuad q;
    const float xs[4] = {0, size, size, 0}, ys[4] = {0, 0, size, size};
    for (int i = 0; i < 4; ++i)
        q.v[i] = {xs[i], ys[i], 0.5f, 0xFFFFFFFF, xs[i] / size, ys[i] / size};
    q.tex = tex;
    return q;
}

TEST(ScreenPixelsTest, BackBufferPixelsAreDrawnOnlyWhenAskedForAndTargetsAlways)
{
    const std::vector<PixelCase> cases = {
        {"back buffer, default", false, false, false},
        {"back buffer, asked for", true, false, true},
        {"render target, default", false, true, true},
        {"render target, asked for", true, true, true},
    };
    for (const PixelCase& c : cases) {
        platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
        EXPECT_FALSE(engine.ScreenPixels()) << "off unless asked for";
        engine.System_SetStateInt(ScreenWidth, 32);
        engine.System_SetStateInt(ScreenHeight, 16);
        ASSERT_TRUE(engine.System_Initiate());
        engine.SetScreenPixels(c.screenPixels);
        const HTEXTURE red = engine.Texture_Create(4, 4);
        // 16 is every texel of the 4 x 4 texture, so the quad is red wherever it is sampled.
        std::fill_n(engine.Texture_Lock(red, false), 16, 0xFFFF0000u);
        engine.Texture_Unlock(red);
        // Target 0 stands for the back buffer when the scene begins, so the same drawing code
        // serves both kinds of case.
        const HTARGET target = c.onTarget ? engine.Target_Create(32, 16, false) : 0;
        const HTEXTURE pixels = c.onTarget ? engine.Target_GetTexture(target) : engine.BackBuffer();

        ASSERT_TRUE(engine.Gfx_BeginScene(target));
        engine.Gfx_Clear(0xFF00FF00);
        const EngineQuad quad = WholeQuad(red, 8);
        engine.Gfx_RenderQuad(&quad);
        engine.Gfx_EndScene();

        EXPECT_EQ(engine.Quads().size(), 1u) << c.name << ": recorded either way";
        // (2, 2) lies inside the 8 x 8 quad and shows its red; (20, 10) lies outside it and shows
        // the green of the clear. Where nothing is drawn both stay 0.
        EXPECT_EQ(engine.Pixel(pixels, 2, 2), c.drawn ? 0xFFFF0000u : 0u) << c.name;
        EXPECT_EQ(engine.Pixel(pixels, 20, 10), c.drawn ? 0xFF00FF00u : 0u) << c.name;
        platform::UninstallEngine();
    }
}

TEST(ScreenPixelsTest, AClearBetweenScenesFollowsTheSwitchToo)
{
    for (bool asked : {false, true}) {
        platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
        engine.System_SetStateInt(ScreenWidth, 8);
        engine.System_SetStateInt(ScreenHeight, 8);
        ASSERT_TRUE(engine.System_Initiate());
        engine.SetScreenPixels(asked);
        // No scene is open, so the clear goes to the back buffer; (7, 7) is the last pixel of the
        // 8 x 8 screen.
        engine.Gfx_Clear(0xFF123456);
        EXPECT_EQ(engine.Pixel(engine.BackBuffer(), 7, 7), asked ? 0xFF123456u : 0u) << asked;
        // The event is expected once in both rounds, also when the clear changes no pixel.
        EXPECT_EQ(std::count(engine.Events().begin(), engine.Events().end(), "Clear FF123456"), 1) << asked;
        platform::UninstallEngine();
    }
}

} // namespace
