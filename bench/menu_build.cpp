// The main-menu tree: built at once as the menu opens, and drained stepwise through the warm-up
// queue (one step per call) as the loading screen pre-builds it.
#include "BenchEngine.h"
#include "families/layouts/MainMenu.h"
#include "core2/UI/WarmUpQueue.h"

#include <benchmark/benchmark.h>

namespace {

void MenuBuiltAtOnce(benchmark::State& state)
{
    bench::BuildAtOnceLoop(
        state, [] { return Core::THolder<Anims::CMainMenuScreenLayout>(new Anims::CMainMenuScreenLayout()); });
}
BENCHMARK(MenuBuiltAtOnce)->Unit(benchmark::kMicrosecond);

void MenuDrainedStepwise(benchmark::State& state)
{
    bench::UseBuilderEngine();
    WarmUpQueue& queue = WarmUpQueue::Instance();
    std::int64_t steps = 0;
    for (auto _ : state) {
        Core::THolder<Anims::CMainMenuScreenLayout> menu(new Anims::CMainMenuScreenLayout(true));
        while (!queue.IsEmpty()) {
            queue.ProcessOne();
            ++steps;
        }
        menu->Remove(false);
    }
    state.counters["framesPerBuild"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(MenuDrainedStepwise)->Unit(benchmark::kMicrosecond);

} // namespace
