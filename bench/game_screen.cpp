// Entering the demo adventure room as Play does: the game screen made, the profile's scene loaded
// with its strategies, until the room's first frame has been updated and drawn; then back to the
// title. The program runs over the headless engine (no pixels drawn) on the build's demo content.
#include "app/Application.h"
#include "state/ProfileManager.h"
#include "core2/ContainerRImplement.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/GameScreen.h"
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

template <class Done>
void RunUntil(Done done)
{
    for (int i = 0; i < 400 && !done(); ++i)
        RunFrames(1);
}

Core::THolder<CGameScreen> Room()
{
    auto room = Core::DynamicCast<CGameScreen>(Core::UI::CScreenManager::Instance().GetTopScreen());
    return room && room->GetPlayer() ? room : nullptr;
}

// The program started once, with per-user folders in a temporary folder and a player of its own.
bool StartProgram()
{
    static const fs::path home = fs::temp_directory_path() / ("quenlith_bench_game_" + std::to_string(::getpid()));
    fs::create_directories(home / "run");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
    g_engine = &platform::InstallHeadlessEngine();
    g_engine->SetDefaultDelta(0.05f);
    g_engine->SetDrawPixels(false);
    g_engine->System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
    g_engine->System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
    if (!g_engine->System_Initiate()) return false;
    Application::Instance().Init();
    RunFrames(40);
    CProfileManager::Instance().CreateProfile(L"Bench", false);
    CProfileManager::Instance().SelectProfile(L"Bench", false);
    CProfileManager::Instance().GetCurrentProfile().pendingDialogId.clear();
    std::atexit([] { fs::remove_all(home); });
    return true;
}

void BM_EnterDemoRoom(benchmark::State& state)
{
    static const bool started = StartProgram();
    if (!started) {
        state.SkipWithError("the headless program did not start");
        return;
    }
    auto& screens = Core::UI::CScreenManager::Instance();
    for (auto _ : state) {
        ChangeScreen(screens.GetTopScreen(), Core::ContainerRImplement<CGameScreen>::Make(),
                               CreateNothingEffect(), true);
        RunUntil([] { return bool(Room()); });
        RunFrames(1); // the room's first frame
        benchmark::DoNotOptimize(Room());
        state.PauseTiming();
        ChangeScreen(screens.GetTopScreen(), MainMenuScreenFactory(), CreateNothingEffect(), true);
        RunUntil([] { return !Room(); });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterDemoRoom)->Unit(benchmark::kMillisecond);

} // namespace
