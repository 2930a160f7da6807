/*
 * Lets a drawing test make its own pictures, draw them and check the pixels that come out. SetUp
 * starts the engine over the temporary folder, the Write helpers put pictures there, DrawAlone
 * renders one sprite in a scene of its own and BackPixel reads the result. What goes to the debug
 * output meanwhile gathers in debugText.
 */
#pragma once
#include "core2/Device.h"
#include "core2/Sprite.h"
#include "platform/DebugOutput.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// A content folder of its own, a headless engine with the render device on it, and the debugger
// output captured.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, dir.Str());
        scope->Engine().SetScreenPixels(true); // the tests read the back buffer
        // The lambda holds this fixture, so TearDown must take it out again before the fixture
        // goes.
        previousSink = platform::SetDebugOutputSink([this](const std::string& text) { debugText += text; });
    }
    void TearDown() override
    {
        // Put back before the engine ends, so debugText gets nothing from the shutdown.
        platform::SetDebugOutputSink(previousSink);
        scope.reset();
    }

    platform::HeadlessEngine& Engine() { return scope->Engine(); }
    Core::CDevice& Device() { return Core::CDevice::Instance(); }

    void WritePng(const std::string& name, int w, int h, const std::vector<std::uint32_t>& pixels)
    {
        // The name may hold subfolders. A failed ASSERT leaves only this helper, and the test
        // itself goes on.
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        ASSERT_TRUE(platform::WritePng((dir.Path() / name).string(), w, h, pixels.data()));
    }
    void WriteSolidPng(const std::string& name, int w, int h, std::uint32_t argb)
    {
        // Widened first, so the product is not computed in int.
        WritePng(name, w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * h, argb));
    }
    // JPEG is lossy: pixels read back may differ slightly from argb.
    void WriteJpeg(const std::string& name, int w, int h, std::uint32_t argb)
    {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        const std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, argb);
        ASSERT_TRUE(platform::WriteJpeg((dir.Path() / name).string(), w, h, pixels.data(), 100));
    }

    // Draws the sprite alone onto the back buffer cleared to the colour.
    void DrawAlone(Core::CSprite& sprite, std::uint32_t clear = 0xFF000000)
    {
        Engine().Gfx_BeginScene();
        Engine().Gfx_Clear(clear);
        sprite.Render();
        Engine().Gfx_EndScene();
    }
    std::uint32_t BackPixel(int x, int y) { return Engine().Pixel(Engine().BackBuffer(), x, y); }

    // Declared before scope, so the folder is destroyed after the engine that uses it.
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
    std::string debugText;

private:
    std::function<void(const std::string&)> previousSink;
};
