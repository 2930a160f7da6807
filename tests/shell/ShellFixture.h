#pragma once
// A world for the shell: the headless engine, a content folder with the texts the shell shows,
// and per-user folders inside a temporary folder so no test touches the real home.
#include "app/Application.h"
#include "platform/ContentResolver.h"
#include "platform/HeadlessEngine.h"
#include "support/TempDir.h"
#include <cstdlib>
#include <gtest/gtest.h>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_DATA_HOME", (m_dir.Str() + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (m_dir.Str() + "/run").c_str(), 1);
        m_dir.Write("content/data/textlist.xml",
                    "<FilesToLoadList><TextList><File>data/ui.xml</File></TextList></FilesToLoadList>");
        m_dir.Write("content/data/ui.xml",
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?><TextDocument><texts>"
                    "<t ID=\"UI.ExitGameConfirm\" Text=\"Leave the ship?\"/>"
                    "<t ID=\"UI.BtnYes\" Text=\"Yes\"/><t ID=\"UI.BtnNo\" Text=\"No\"/>"
                    "<t ID=\"Version.ID\" Text=\"1.0\"/>"
                    "</texts></TextDocument>");
        platform::SetContentRoot(m_dir.Str() + "/content");
        engine = &platform::InstallHeadlessEngine();
        engine->SetDefaultDelta(0.05f);
    }

    void TearDown() override
    {
        if (m_started)
            Application::Instance().Shutdown();
    }

    // The engine as the entry point leaves it, then the application started over it.
    void StartApplication()
    {
        engine->System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
        engine->System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
        ASSERT_TRUE(engine->System_Initiate());
        Application::Instance().Init();
        m_started = true;
    }

    void RunFrames(int count)
    {
        engine->SetFrameLimit(count);
        engine->System_Start();
    }

    testsupport::TempDir m_dir;
    platform::HeadlessEngine* engine = nullptr;
    bool m_started = false;
};
