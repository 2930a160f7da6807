// The one builder over a 24-row look (the size of the main menu): building it at once, and one
// warm-up step (one row, then the tail) as the loading screen pays per frame.
#include "BenchEngine.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

#include <benchmark/benchmark.h>

namespace bench_builder {

using namespace Anims;

inline constexpr float kGlow[] = {0, 0, 0.25f, 1, 0.45f, 0, 0.75f, 1, 1, 0};
// The shared starting row: it is constant, so each chained call below yields a changed copy and
// leaves this one as it is.
inline constexpr LookRow kRow = SpriteRow(TextureId::ui_controls_button).At(-6, 0).Size(166, 52);
inline constexpr LookRow kRows[] = {
    kRow.Named(L"A").Track(StaticTrack()),
    kRow,
    kRow.Track(AlphaKeys(kGlow)),
    kRow.Layer(2),
    LabelRow("fonts/none.bin").Text(L"Text Label").Box(90, 27).Align(2, 2).Named(L"Label").Track(StaticTrack()),
    kRow,
    kRow.Track(FormTrack(In(0.2f, 0.3f), Out(0.6f, 0.7f))),
    kRow.Named(L"B").InMap(),
    kRow,
    kRow.Track(StaticTrack()),
    kRow.Named(L"C").InList(0),
    kRow,
    kRow.Track(AlphaKeys(kGlow)),
    kRow,
    kRow.Layer(5),
    kRow.Named(L"D").InMap(),
    kRow,
    kRow.Track(StaticTrack()),
    kRow,
    kRow.Named(L"E"),
    kRow.Track(FormTrack(MoveTo(10, 20).Over(0.1f, 0.5f))),
    kRow,
    kRow,
    kRow.Named(L"F").InMap(),
};
inline constexpr Look kLook = MakeLook(kRows, Timeline(1, -1, kPlays));
QUENLITH_GENERATED_CLASS(CBenchLook, Core::CAnimation, kLook);
// Both benchmarks below use 24 as a literal, so a row added to kRows stops the build here until
// they are changed too.
static_assert(CBenchLook::kBuildSteps == 24);

void BuildAtOnce(benchmark::State& state)
{
    bench::BuildAtOnceLoop(state, [] { return CBenchLook::Create(); });
    state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BuildAtOnce);

void WarmUpStep(benchmark::State& state)
{
    // This loop does not go through BuildAtOnceLoop, so the engine and textures must be made ready
    // here, before the first object.
    bench::UseBuilderEngine();
    Core::THolder<CBenchLook> object(new CBenchLook);
    std::int32_t step = 0;
    for (auto _ : state) {
        object->SetCurrentBuildStep(step);
        object->Build(true);
        // Steps 0 to 23 complete one object; its removal and replacement happen with the clock
        // stopped, so the figure covers build steps only.
        if (++step == 24) {
            state.PauseTiming();
            object->Remove(false);
            object = Core::THolder<CBenchLook>(new CBenchLook);
            step = 0;
            state.ResumeTiming();
        }
    }
    // The last object may be half built: 100 iterations end four steps into the fifth one.
    object->Remove(false);
}
BENCHMARK(WarmUpStep);

} // namespace bench_builder
