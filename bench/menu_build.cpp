// The main-menu tree: built at once as the menu opens, and drained stepwise through the warm-up
// queue (one step per call) as the loading screen pre-builds it.
#include "anims/layouts/MainMenu.h"
#include "core2/Device.h"
#include "core2/UI/WarmUpQueue.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace {

struct Engine {
    Engine()
    {
        platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
        platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
        engine.System_SetStateInt(ScreenWidth, 1024);
        engine.System_SetStateInt(ScreenHeight, 768);
        engine.System_Initiate();
        Core::CDevice::Instance().Init(&engine);
        InitTextureResources();
    }
};

void MenuBuiltAtOnce(benchmark::State& state)
{
    static Engine engine;
    for (auto _ : state) {
        Core::THolder<Anims::CMainMenuScreen> menu(new Anims::CMainMenuScreen());
        benchmark::DoNotOptimize(menu.Get());
        menu->Remove(false);
    }
}
BENCHMARK(MenuBuiltAtOnce)->Unit(benchmark::kMicrosecond);

void MenuDrainedStepwise(benchmark::State& state)
{
    static Engine engine;
    WarmUpQueue& queue = WarmUpQueue::Instance();
    std::int64_t steps = 0;
    for (auto _ : state) {
        Core::THolder<Anims::CMainMenuScreen> menu(new Anims::CMainMenuScreen(true));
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
