// The title's frames as the software rasteriser draws them (the headless engine with the screen's
// pixels on): the program's update and its drawing, frame after frame, on the build's demo content.
#include "app/Application.h"
#include "state/ProfileManager.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/NextScreens.h"
#include "platform/ContentResolver.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

platform::HeadlessEngine* g_engine = nullptr;

void RunFrames(int count)
{
    g_engine->SetFrameLimit(count);
    g_engine->System_Start();
}

// The program started once on the title, with per-user folders in a temporary folder and a player.
bool StartOnTitle()
{
    static const fs::path home = fs::temp_directory_path() / ("quenlith_bench_menu_" + std::to_string(::getpid()));
    fs::create_directories(home / "run");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
    g_engine = &platform::InstallHeadlessEngine();
    g_engine->SetDefaultDelta(0.05f);
    g_engine->SetDrawPixels(false);
    g_engine->System_SetStateInt(ScreenWidth, 1024);
    g_engine->System_SetStateInt(ScreenHeight, 768);
    g_engine->System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
    g_engine->System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
    if (!g_engine->System_Initiate())
        return false;
    Application::Instance().Init();
    RunFrames(40);
    CProfileManager::Instance().CreateProfile(L"Bench", false);
    CProfileManager::Instance().SelectProfile(L"Bench", false);
    auto& screens = Core::UI::CScreenManager::Instance();
    ChangeScreen(screens.GetTopScreen(), MainMenuScreenFactory(), CreateNothingEffect(), true);
    for (int i = 0; i < 400 && !Core::DynamicCast<CMainMenuScreen>(screens.GetTopScreen()); ++i)
        RunFrames(1);
    RunFrames(40); // the title's entrance
    std::atexit([] { fs::remove_all(home); });
    return static_cast<bool>(Core::DynamicCast<CMainMenuScreen>(screens.GetTopScreen()));
}

void BM_TitleFrameDrawn(benchmark::State& state)
{
    static const bool started = StartOnTitle();
    if (!started) {
        state.SkipWithError("the headless program did not reach the title");
        return;
    }
    g_engine->SetDrawPixels(true);
    g_engine->SetScreenPixels(true);
    for (auto _ : state)
        RunFrames(1);
    g_engine->SetScreenPixels(false);
    g_engine->SetDrawPixels(false);
}
BENCHMARK(BM_TitleFrameDrawn)->Unit(benchmark::kMillisecond);

} // namespace
