// One frame of the radio puzzle's waves: both 300-point waves advanced, rebuilt and drawn (one quad
// per segment) into the headless engine, as every frame of the puzzle does, in a scene of its own.
#include "BenchEngine.h"
#include "game/minigames/PolyLineSequencer.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

using namespace Minigames;

namespace {

Core::THolder<CPolyLineSequencer> Wave(std::uint32_t color, float amplitude, float step)
{
    auto wave = CPolyLineSequencer::Create(color, 375, 310);
    wave->pointCount = 300;
    wave->amplitude = amplitude;
    wave->phaseStep = step;
    wave->phaseSpeed = 50;
    return wave;
}

void RadioFrame(benchmark::State& state)
{
    bench::UseBuilderEngine();
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    auto target = Wave(0xFF000FFFu, 92, 0.023f);
    auto player = Wave(0xF0FFFF00u, 46, 0.009f);
    auto* headless = dynamic_cast<platform::HeadlessEngine*>(engine);
    for (auto _ : state) {
        // A frame of its own, as the puzzle's: the engine's record of the quads is let go at its end
        // (kept over every iteration, its growth was most of what the figure measured).
        engine->Gfx_BeginScene();
        for (CPolyLineSequencer* wave : {target.Get(), player.Get()}) {
            wave->Advance(1.0f / 60);
            wave->BuildWave();
            wave->Render();
        }
        engine->Gfx_EndScene();
        if (headless) headless->ClearRecord();
        benchmark::DoNotOptimize(player->GetQuads().data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * 299);
}
BENCHMARK(RadioFrame);

} // namespace
