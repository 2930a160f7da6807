// Building each close-up inset at once, as scene play does within the frame of the click that
// opens it.
#include "BenchEngine.h"
#include "families/insets/Insets.h"

#include <benchmark/benchmark.h>

namespace bench_inset_build {

template <class T>
void InsetAtOnce(benchmark::State& state)
{
    bench::BuildAtOnceLoop(state, [] { return T::Create(); });
}

#define QUENLITH_BENCH_INSET(Name, ...) BENCHMARK(InsetAtOnce<Anims::Name>)->Unit(benchmark::kMicrosecond);
QUENLITH_INSET_CLASSES(QUENLITH_BENCH_INSET)

} // namespace bench_inset_build
