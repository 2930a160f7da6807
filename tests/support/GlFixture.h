#pragma once
// A window engine on SDL's offscreen video driver (Mesa's software OpenGL), with helpers to make
// textures and quads and to read pixels back through the engine itself.
#include "platform/EngineBackends.h"
#include "platform/EngineInterface.h"
#include "platform/gl/GlEngine.h"
#include "support/EngineQuads.h"
#include "support/TempDir.h"
#include "platform/ContentResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace enginegl {

struct GameSize {
    int width = 1024;
    int height = 768;
    bool windowed = true;
};

class GlEngineTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void TearDown() override
    {
        if (engine) {
            engine->System_Shutdown();
            engine->Release();
        }
        platform::UninstallEngine();
    }

    // Restarts the engine with another game size or window mode.
    void Start(const GameSize& size)
    {
        if (engine) {
            engine->System_Shutdown();
            engine->Release();
            engine = nullptr;
        }
        // An explicit driver (x11 under a virtual display) is kept.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::InstallGlEngine();
        engine = hgeCreate(ENGINE_VERSION);
        engine->System_SetStateBool(Windowed, size.windowed);
        engine->System_SetStateInt(ScreenWidth, size.width);
        engine->System_SetStateInt(ScreenHeight, size.height);
        engine->System_SetStateString(Title, "Quenlith");
        if (!engine->System_Initiate()) {
            GTEST_SKIP() << "no OpenGL context on this machine (" << engine->System_GetErrorMessage()
                         << "); the window engine needs SDL's offscreen driver with Mesa, or a display";
        }
    }

    // Posted pointer and focus events are the only ones offscreen; a real display sends its own.
    static bool Offscreen()
    {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        return driver && std::string(driver) == "offscreen";
    }

    HTEXTURE SolidTexture(int w, int h, std::uint32_t colour)
    {
        const HTEXTURE tex = engine->Texture_Create(w, h);
        std::uint32_t* p = engine->Texture_Lock(tex, false);
        for (int i = 0; i < w * h; ++i)
            p[i] = colour;
        engine->Texture_Unlock(tex);
        return tex;
    }

    // Row-major pixels, row 0 first.
    HTEXTURE PictureTexture(int w, int h, const std::vector<std::uint32_t>& pixels)
    {
        const HTEXTURE tex = engine->Texture_Create(w, h);
        std::uint32_t* p = engine->Texture_Lock(tex, false);
        for (int i = 0; i < w * h; ++i)
            p[i] = pixels[static_cast<std::size_t>(i)];
        engine->Texture_Unlock(tex);
        return tex;
    }

    static EngineQuad Quad(float x, float y, float w, float h, HTEXTURE tex, std::uint32_t colour = 0xFFFFFFFF,
                           int src = 1, int dst = 6, float u1 = 1, float v1 = 1)
    {
        return testsupport::RectQuad(x, y, w, h, tex, colour, src, dst, u1, v1);
    }

    std::vector<std::uint32_t> TargetPixels(HTARGET target)
    {
        const HTEXTURE tex = engine->Target_GetTexture(target);
        const int w = engine->Texture_GetWidth(tex), h = engine->Texture_GetHeight(tex);
        const std::uint32_t* p = engine->Texture_Lock(tex, true);
        std::vector<std::uint32_t> pixels(p, p + static_cast<std::ptrdiff_t>(w) * h);
        engine->Texture_Unlock(tex);
        return pixels;
    }

    // Ends the scene and gives what it drew: the target's pixels, or the screen's as presented
    // (with presents captured).
    std::vector<std::uint32_t> EndScenePixels(HTARGET target)
    {
        engine->Gfx_EndScene();
        if (target) return TargetPixels(target);
        std::vector<std::uint32_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(platform::gl::LastPresented(pixels, width, height));
        return pixels;
    }

    std::uint32_t TargetPixel(HTARGET target, int x, int y)
    {
        const HTEXTURE tex = engine->Target_GetTexture(target);
        return TargetPixels(target)[static_cast<std::size_t>(y) * engine->Texture_GetWidth(tex) + x];
    }

    EngineInterface* engine = nullptr;
};

// Colours equal within a rounding step per channel.
inline ::testing::AssertionResult SameColour(std::uint32_t expected, std::uint32_t actual, int tolerance = 2)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int e = static_cast<int>((expected >> shift) & 0xFF), a = static_cast<int>((actual >> shift) & 0xFF);
        if (std::abs(e - a) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "expected %08X, got %08X", expected, actual);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// The window engine over a content root of the test's own, made empty for each test.
class GlEngineInContentDirTest : public GlEngineTest {
protected:
    void SetUp() override
    {
        GlEngineTest::SetUp();
        previousRoot = platform::ContentRoot();
        platform::SetContentRoot(dir.Str());
    }
    void TearDown() override
    {
        platform::SetContentRoot(previousRoot);
        GlEngineTest::TearDown();
    }

    testsupport::TempDir dir;
    std::string previousRoot;
};

} // namespace enginegl
