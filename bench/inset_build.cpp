// Building each close-up inset at once, as scene play does within the frame of the click that
// opens it.
#include "anims/insets/Insets.h"
#include "core2/Device.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace bench_inset_build {

struct Engine {
    Engine()
    {
        platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
        engine.System_Initiate();
        Core::CDevice::Instance().Init(&engine);
        InitTextureResources();
    }
};

template <class T>
void InsetAtOnce(benchmark::State& state)
{
    static Engine engine;
    for (auto _ : state) {
        auto inset = T::Create();
        benchmark::DoNotOptimize(inset.Get());
        inset->Remove(false);
    }
}

#define QUENLITH_BENCH_INSET(Name, ...) BENCHMARK(InsetAtOnce<Anims::Name>)->Unit(benchmark::kMicrosecond);
QUENLITH_INSET_CLASSES(QUENLITH_BENCH_INSET)

} // namespace bench_inset_build
