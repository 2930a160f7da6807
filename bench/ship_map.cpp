// Creating a chapter map from its folder, as the map screen does within the frame it opens: the
// largest one (chapter 6, ten room buttons) and the smallest for comparison.
#include "BenchEngine.h"
#include "families/insets/ChapterMaps.h"
#include "anims/registry/Folders.h"

#include <benchmark/benchmark.h>

namespace bench_ship_map {

void ChapterMap(benchmark::State& state, const char* name)
{
    bench::BuildAtOnceLoop(state, [name] { return Anims::Chapters::TryCreate<Screens::CShipMapBase>(name); });
}

BENCHMARK_CAPTURE(ChapterMap, chapter6, "chapter6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChapterMap, chapter0, "chapter0")->Unit(benchmark::kMicrosecond);

} // namespace bench_ship_map
