#pragma once
// The program started headless over the build's demo content, with "DevAnimation" naming the
// visual that the developer viewer shows as the first screen; frames of 0.05 s.
#include "app/Application.h"
#include "app/DevAttributes.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/DevViewerScreen.h"
#include "support/ProgramTest.h"
#include <string>

namespace comictest {

class ViewerTest : public testsupport::ProgramTest {
protected:
    void SetUp() override
    {
        StartEngine(testsupport::kDemoContent);
        clickFrames = kQuickClick;
    }

    void TearDown() override
    {
        DevAttributes().erase("DevAnimation");
        ProgramTest::TearDown();
    }

    // Starts the program on the viewer of that name and runs until the viewer is open.
    Core::THolder<Screens::CDevViewerScreen> StartViewer(const std::string& name)
    {
        DevAttributes()["DevAnimation"] = name;
        StartApplication();
        for (int i = 0; i < 100; ++i) {
            if (auto viewer =
                    Core::DynamicCast<Screens::CDevViewerScreen>(Core::UI::CScreenManager::Instance().GetTopScreen()))
                return viewer;
            RunFrames(1);
        }
        return nullptr;
    }
};

} // namespace comictest
