#pragma once
// The program started headless over the build's demo content, with "DevAnimation" naming the
// visual that the developer viewer shows as the first screen; frames of 0.05 s.
#include "app/Application.h"
#include "app/DevAttributes.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/DevViewerScreen.h"
#include "platform/ContentResolver.h"
#include "platform/HeadlessEngine.h"
#include "support/TempDir.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace comictest {

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_DATA_HOME", (m_dir.Str() + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (m_dir.Str() + "/run").c_str(), 1);
        platform::SetContentRoot(std::string(QUENLITH_BINARY_DIR) + "/content");
        engine = &platform::InstallHeadlessEngine();
        engine->SetDefaultDelta(kFrame);
        // These runs check screens, events and the draw record, never pixels: rasterising every
        // frame in software would be most of their time.
        engine->SetDrawPixels(false);
    }

    void TearDown() override
    {
        DevAttributes().erase("DevAnimation");
        if (m_started)
            Application::Instance().Shutdown();
    }

    // Starts the program on the viewer of that name and runs until the viewer is open.
    Core::THolder<CDevViewerScreen> StartViewer(const std::string& name)
    {
        DevAttributes()["DevAnimation"] = name;
        engine->System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
        engine->System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
        EXPECT_TRUE(engine->System_Initiate());
        Application::Instance().Init();
        m_started = true;
        for (int i = 0; i < 100; ++i) {
            if (auto viewer = Core::DynamicCast<CDevViewerScreen>(Core::UI::CScreenManager::Instance().GetTopScreen()))
                return viewer;
            RunFrames(1);
        }
        return nullptr;
    }

    void RunFrames(int count, const platform::FrameInput* input = nullptr)
    {
        if (input)
            engine->QueueInput(*input);
        engine->SetFrameLimit(count);
        engine->System_Start();
    }

    // A left click at a point: down in one frame, up in the next.
    void Click(float x, float y)
    {
        platform::FrameInput down;
        down.mouseX = x;
        down.mouseY = y;
        down.pressed.push_back(1);
        RunFrames(1, &down);
        platform::FrameInput up;
        up.released.push_back(1);
        RunFrames(1, &up);
    }

    static constexpr float kFrame = 0.05f;
    testsupport::TempDir m_dir;
    platform::HeadlessEngine* engine = nullptr;
    bool m_started = false;
};

} // namespace comictest
