// Entering the demo adventure room as Play does: the game screen made, the profile's scene loaded
// with its strategies, until the room's first frame has been updated and drawn; then back to the
// title. The program runs over the headless engine (no pixels drawn) on the build's demo content.
#include "HeadlessProgram.h"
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

using namespace Screens;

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

bool StartProgram()
{
    g_engine = bench::StartHeadlessProgram("game");
    return g_engine != nullptr;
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
        ChangeScreen(screens.GetTopScreen(), Core::ContainerRImplement<CGameScreen>::Make(), CreateNothingEffect(),
                     true);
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
