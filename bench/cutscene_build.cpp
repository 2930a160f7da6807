// Building cut scenes at once, as the cut-scene screen does when it opens: the longest of the first
// chapters (two boards, ten pages with their anchors and the closing outro) and the chapter-6 scene
// (four boards, fourteen pages with their anchors).
#include "BenchEngine.h"
#include "families/comics/CutScenes.h"

#include <benchmark/benchmark.h>

namespace bench_cutscene_build {

void CutScene0001AtOnce(benchmark::State& state)
{
    bench::BuildAtOnceLoop(state, [] { return Anims::CCutScene0001::Create(); });
}
BENCHMARK(CutScene0001AtOnce)->Unit(benchmark::kMicrosecond);

void CutScene0606AtOnce(benchmark::State& state)
{
    bench::BuildAtOnceLoop(state, [] { return Anims::CCutScene0606::Create(); });
}
BENCHMARK(CutScene0606AtOnce)->Unit(benchmark::kMicrosecond);

} // namespace bench_cutscene_build
