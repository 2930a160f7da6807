// Building the longest cut scene of the first chapters at once, as the cut-scene screen does when
// it opens: two boards, ten pages with their anchors and the closing outro.
#include "BenchEngine.h"
#include "anims/comics/CutScenes.h"

#include <benchmark/benchmark.h>

namespace bench_cutscene_build {

void CutScene0001AtOnce(benchmark::State& state)
{
    bench::BuildAtOnceLoop(state, [] { return Anims::CCutScene0001::Create(); });
}
BENCHMARK(CutScene0001AtOnce)->Unit(benchmark::kMicrosecond);

} // namespace bench_cutscene_build
