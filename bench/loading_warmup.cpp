// The loading screen's pre-build of the main menu: one warm-up step per frame, so the slowest step
// is the longest frame the player sees under the loading bar. Each iteration drains a fresh
// stepwise menu and reports its slowest step as the iteration time.
#include "BenchEngine.h"
#include "core2/UI/WarmUpQueue.h"
#include "game/screens/MainMenuScreen.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace Screens;

namespace {

// As the loading screen does: each finished component is thrown away once drawn.
struct Discard {
    void OnBuilt(Core::THolder<Core::CComponent> component) { component->Remove(false); }
};

void StepwiseMenuSlowestWarmUpStep(benchmark::State& state)
{
    bench::UseBuilderEngine();
    WarmUpQueue& queue = WarmUpQueue::Instance();
    Discard discard;
    queue.GetBuiltEvent().Add(Core::MakeDelegate(&discard, &Discard::OnBuilt));
    double firstPassSlowest = -1.0, steps = 0.0;
    for (auto _ : state) {
        CMainMenuScreen::CreateStepwise(); // the queue holds it
        double slowest = 0.0;
        while (!queue.IsEmpty()) {
            const auto start = std::chrono::steady_clock::now();
            queue.ProcessOne();
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            ++steps;
        }
        if (firstPassSlowest < 0.0) firstPassSlowest = slowest; // textures loaded for the first time, as in the game
        state.SetIterationTime(slowest);
    }
    queue.GetBuiltEvent().Remove(Core::MakeDelegate(&discard, &Discard::OnBuilt));
    state.counters["firstPassSlowestUs"] = firstPassSlowest * 1e6;
    state.counters["stepsPerBuild"] = steps / static_cast<double>(state.iterations());
}
BENCHMARK(StepwiseMenuSlowestWarmUpStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
