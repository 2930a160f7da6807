#pragma once
// The real program run headless, as the entry point runs it: per-user folders inside a temporary
// folder (no test touches the real home), frames of 0.05 s with no pixels drawn, and the pointer
// driven frame by frame.
// A deriving fixture picks the content root with StartEngine in its SetUp.
//
//   class MyRunTest : public testsupport::ProgramTest {
//       void SetUp() override { StartEngine(testsupport::kDemoContent); }
//   };
//   TEST_F(MyRunTest, Something) { StartApplication(); RunFrames(2); Click(512, 384); }
#include "app/Application.h"
#include "core2/UI/ScreenManager.h"
#include "platform/HeadlessEngine.h"
#include "support/DemoContent.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <string>

namespace testsupport {

// Copies folders or files of the build's demo content into a content root, over what is there.
void CopyDemoContent(const std::string& contentRoot, std::initializer_list<const char*> paths);

class ProgramTest : public ::testing::Test {
protected:
    // The per-user folders, the content root and a fresh headless engine.
    void StartEngine(const std::string& contentRoot);
    // After the application's shutdown: the game's data and texts forgotten, the save folder kept
    // or emptied, and a fresh engine, so that the next start is a new start of the program.
    void StartAfresh(const std::string& contentRoot, bool keepSaves);
    // The program ended as a quit or a closed window ends it (its shutdown stores and saves), then
    // started afresh as above.
    void EndAndStartAfresh(const std::string& contentRoot, bool keepSaves);
    void TearDown() override;

    // The engine as the entry point leaves it, then the application started over it. Closing the
    // window (engine->SimulateExitRequest()) makes the application's exit request.
    void StartApplication();
    // Runs frames (none for a count of 0 or less); the input, if any, is the first frame's.
    void RunFrames(int count, const platform::FrameInput* input = nullptr);
    // Runs frames with the pointer at the screen point, the left button pressed or released in
    // the first.
    void Pointer(float x, float y, int frames, bool press = false, bool release = false);
    // Over the point, press, release, each for its clickFrames; a button answers once its release
    // has played.
    void Click(float x, float y);
    // Clicks the first component of that name in the top screen's tree (depth first) at the
    // centre of its bounds; false when the top screen has none.
    bool ClickNamed(const std::wstring& name);
    // One frame per character, as typed on the keyboard; a key pressed for one frame.
    void Type(const std::wstring& text);
    void PressKey(int key);

    // The next frame saved as <name>.png, when $QUENLITH_SCREEN_PNGS names a folder to look at them in.
    void SavePngIfAsked(const std::string& name);

    // Runs frames until the condition holds, at most `limit` of them; the condition's last answer.
    bool RunUntil(const std::function<bool()>& done, int limit = 400);
    static Core::THolder<Core::UI::CScreenBase> Top() { return Core::UI::CScreenManager::Instance().GetTopScreen(); }
    template <class T>
    static Core::THolder<T> TopAs()
    {
        return Core::DynamicCast<T>(Top());
    }
    // Runs until a screen of that class is on top (at most `limit` frames); that screen or empty.
    template <class T>
    Core::THolder<T> RunUntilTop(int limit = 400)
    {
        RunUntil([] { return bool(TopAs<T>()); }, limit);
        return TopAs<T>();
    }

    struct ClickFrames {
        int over = 2, press = 1, release = 4;
    };
    // A click down in one frame and up in the next, for runs that click often.
    static constexpr ClickFrames kQuickClick{0, 1, 1};
    static constexpr float kFrame = 0.05f;
    ClickFrames clickFrames;
    TempDir m_dir;
    platform::HeadlessEngine* engine = nullptr;
    bool m_started = false;
};

} // namespace testsupport
