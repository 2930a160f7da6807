// The real main menu: made at once and opened as a screen change opens it (Activate, Init: the
// greeting, the buttons, the icebergs), and the slowest single step of the loading screen's
// stepwise copy (one step is one frame of the loading bar).
#include "BenchEngine.h"
#include "core2/UI/WarmUpQueue.h"
#include "game/screens/MainMenuScreen.h"

#include <algorithm>
#include <chrono>

using namespace Screens;

namespace {

void MainMenuBuiltAtOnce(benchmark::State& state)
{
    bench::BuildAtOnceLoop(state, [] { return CMainMenuScreen::Create(); });
}
BENCHMARK(MainMenuBuiltAtOnce)->Unit(benchmark::kMicrosecond);

void MainMenuOpened(benchmark::State& state)
{
    bench::UseBuilderEngine();
    for (auto _ : state) {
        Core::THolder<CMainMenuScreen> menu = CMainMenuScreen::Create();
        menu->Activate();
        menu->Init();
        benchmark::DoNotOptimize(menu.Get());
        menu->SetForceRemoveFlag(false); // the next pass finds the pictures loaded, as the loading screen leaves them
        menu->Remove(false);
    }
}
BENCHMARK(MainMenuOpened)->Unit(benchmark::kMicrosecond);

void MainMenuSlowestWarmUpStep(benchmark::State& state)
{
    bench::UseBuilderEngine();
    WarmUpQueue& queue = WarmUpQueue::Instance();
    double slowest = 0.0;
    for (auto _ : state) {
        Core::THolder<CMainMenuScreen> menu = CMainMenuScreen::CreateStepwise();
        while (!queue.IsEmpty()) {
            const auto start = std::chrono::steady_clock::now();
            queue.ProcessOne();
            const std::chrono::duration<double, std::micro> step = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, step.count());
        }
        menu->Remove(false);
    }
    state.counters["slowestStepUs"] = slowest;
}
BENCHMARK(MainMenuSlowestWarmUpStep)->Unit(benchmark::kMicrosecond);

} // namespace
