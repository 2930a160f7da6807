// Building the longest cut scene of the first chapters at once, as the cut-scene screen does when
// it opens: two boards, ten pages with their anchors and the closing outro.
#include "anims/comics/CutScenes.h"
#include "core2/Device.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace bench_cutscene_build {

struct Engine {
    Engine()
    {
        platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
        engine.System_Initiate();
        Core::CDevice::Instance().Init(&engine);
        InitTextureResources();
    }
};

void CutScene0001AtOnce(benchmark::State& state)
{
    static Engine engine;
    for (auto _ : state) {
        auto cut = Anims::CCutScene0001::Create();
        benchmark::DoNotOptimize(cut.Get());
        cut->Remove(false);
    }
}
BENCHMARK(CutScene0001AtOnce)->Unit(benchmark::kMicrosecond);

} // namespace bench_cutscene_build
