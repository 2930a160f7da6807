/*
 * Runs the application on a headless engine and feeds it input a few frames at a time. StartEngine
 * comes first, then StartApplication, which hooks the application into the engine's callbacks;
 * after that the pointer, typing and key helpers all go through RunFrames, which also notes frames
 * and the top screen for the route record. m_started tells whether an application is running that
 * still has to be shut down, and the restart helpers clear it before they install a new engine.
 */
#include "support/ProgramTest.h"
#include "state/GameData.h"
#include "app/PictureListReport.h"
#include "core2/LoadedSheets.h"
#include "core2/TextTable.h"
#include "platform/ContentResolver.h"
#include "platform/EngineKeys.h"
#include "platform/OsServices.h"
#include "support/PixelCheck.h"
#include "support/RouteRecorder.h"
#include <cstdlib>
#include <filesystem>
#include <typeinfo>
#include <vector>

using namespace State;

namespace testsupport {

void CopyDemoContent(const std::string& contentRoot, std::initializer_list<const char*> paths)
{
    namespace fs = std::filesystem;
    for (const char* path : paths) {
        const fs::path from = kDemoContent + "/" + path, to = contentRoot + "/" + path;
        if (fs::is_directory(from)) {
            // The copy makes the target folder itself but not its missing parents, so they are
            // created first. Files already there that the demo content lacks stay.
            fs::create_directories(to);
            fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        } else {
            fs::create_directories(to.parent_path());
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        }
    }
}

void ProgramTest::StartEngine(const std::string& contentRoot)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", (m_dir.Str() + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (m_dir.Str() + "/run").c_str(), 1);
    platform::SetContentRoot(contentRoot);
    engine = &platform::InstallHeadlessEngine();
    engine->SetDefaultDelta(kFrame);
    // Program runs check screens, events and the draw record, never pixels: rasterising every
    // frame in software would be most of their time.
    engine->SetDrawPixels(false);
    // With QUENLITH_PICTURE_LIST set, the pictures that came and went since the last mark follow,
    // as the window's memory report writes them.
    SetRouteNote([engine = engine, last = std::vector<std::string>()]() mutable {
        std::string note = "textures " + std::to_string(engine->TextureCount()) + ", undecoded " +
                           std::to_string(engine->UndecodedCount()) + ", loaded sheets " +
                           std::to_string(Core::CLoadedSheets::Instance().Count());
        // Without the variable only the counts are returned and the remembered listing stays
        // untouched. With it, the first note compares against an empty listing.
        if (platform::EnvironmentValue("QUENLITH_PICTURE_LIST").empty()) return note;
        std::vector<std::string> listing = Core::CLoadedSheets::Instance().Listing();
        for (const std::string& change : app::PictureListReport::Changes(last, listing))
            note += "\n  " + change;
        last = std::move(listing);
        return note;
    });
}

void ProgramTest::StartAfresh(const std::string& contentRoot, bool keepSaves)
{
    // Nothing is shut down here; the caller must have done that. Clearing the flag keeps TearDown
    // from shutting down an application that was not started again.
    m_started = false;
    State::CGameData::Instance() = State::CGameData{};
    Core::GetTextTable().Clear();
    if (!keepSaves) std::filesystem::remove_all(m_dir.Path() / "data");
    StartEngine(contentRoot);
}

void ProgramTest::EndAndStartAfresh(const std::string& contentRoot, bool keepSaves)
{
    // Must come before StartAfresh, which forgets the game data and clears m_started. Since the
    // shutdown saves, its files are deleted too when keepSaves is false.
    if (m_started) Application::Instance().Shutdown();
    StartAfresh(contentRoot, keepSaves);
}

void ProgramTest::TearDown()
{
    if (m_started) Application::Instance().Shutdown();
    // The next run loads its profiles and texts as a new process does.
    CGameData::Instance() = CGameData{};
    Core::GetTextTable().Clear();
}

void ProgramTest::StartApplication()
{
    engine->System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
    engine->System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
    engine->System_SetStateFunc(ExitFunc, [] { return Application::Instance().OnExitRequest(); });
    // A failure returns before m_started is set, so TearDown then skips the shutdown.
    ASSERT_TRUE(engine->System_Initiate());
    Application::Instance().Init();
    m_started = true;
}

void ProgramTest::RunFrames(int count, const platform::FrameInput* input)
{
    // The engine takes a limit of 0 as none (a program's own run); asked for no frames, none run.
    if (count <= 0) return;
    // The input is recorded before the frames run, and the screen on top is noted after them, so
    // the route shows what the input led to.
    RecordFrames(count, input);
    if (input) engine->QueueInput(*input);
    engine->SetFrameLimit(count);
    engine->System_Start();
    if (m_started) {
        if (const auto top = Top()) {
            const Core::UI::CScreenBase& screen = *top;
            RouteScreen(typeid(screen).name());
        } else {
            RouteScreen("");
        }
    }
}

void ProgramTest::Pointer(float x, float y, int frames, bool press, bool release)
{
    platform::FrameInput input;
    input.mouseX = x;
    input.mouseY = y;
    if (press) input.pressed.push_back(KeyLButton);
    if (release) input.released.push_back(KeyLButton);
    RunFrames(frames, &input);
}

void ProgramTest::Click(float x, float y)
{
    // With the default counts a click takes 2 + 1 + 4 = 7 frames, or 0.35 s of game time;
    // kQuickClick skips the hover and takes 2.
    if (clickFrames.over > 0) Pointer(x, y, clickFrames.over);
    Pointer(x, y, clickFrames.press, true);
    Pointer(x, y, clickFrames.release, false, true);
}

namespace {

// Tests a child's name before searching below it, and finishes that child's subtree before its
// next sibling. The parent's own name is not tested.
Core::THolder<Core::CComponent> FindNamed(const Core::CContainer& parent, const std::wstring& name)
{
    for (const auto& child : parent.GetChildren()) {
        if (child->GetName() == name) return child;
        if (auto container = Core::DynamicCast<Core::CContainer>(child))
            if (auto found = FindNamed(*container, name)) return found;
    }
    return nullptr;
}

} // namespace

bool ProgramTest::ClickNamed(const std::wstring& name)
{
    const auto top = Top();
    const auto target = top ? FindNamed(*top, name) : nullptr;
    if (!target) return false;
    // The point is fixed before any frame runs, so a component that moves during the click is not
    // followed. The result tells only that the name was found, not that the component answered.
    const Core::Rect bounds = target->GetBounds();
    Click((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    return true;
}

void ProgramTest::Type(const std::wstring& text)
{
    for (wchar_t c : text) {
        platform::FrameInput input;
        // Only the character is filled in here, and only the key code in PressKey, so neither
        // helper stands in for the other.
        input.chr = static_cast<int>(c);
        RunFrames(1, &input);
    }
}

void ProgramTest::PressKey(int key)
{
    platform::FrameInput input;
    input.key = key;
    RunFrames(1, &input);
}

bool ProgramTest::RunUntil(const std::function<bool()>& done, int limit)
{
    // The condition is asked before each frame, so one that already holds costs no frames. It is
    // asked once more for the result, so it must bear repeated calls: with a limit of 3 it may be
    // asked 4 times.
    for (int i = 0; i < limit && !done(); ++i)
        RunFrames(1);
    return done();
}

void ProgramTest::SavePngIfAsked(const std::string& name)
{
    // The frame drawn here goes through RunFrames, so it moves the program on and is recorded like
    // any other.
    SaveFramePngIfAsked(
        *engine, [&] { RunFrames(1); }, name);
}

} // namespace testsupport
