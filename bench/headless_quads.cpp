// Quads drawn by the headless engine's software fill onto its back buffer: small sprites, large
// blended quads, and quads that a clip rectangle mostly rejects. The engine draws a scene's quads
// when it ends, so each run of kFrameQuads quads is a scene of its own, drawn within the time
// measured (a scene never ended would hold every quad until the benchmark is over).
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace {

EngineQuad Quad(float x, float y, float w, float h, HTEXTURE tex, int dst)
{
    EngineQuad q;
    q.v[0] = {x, y, 0.5f, 0xFFFFFFFF, 0, 0};
    q.v[1] = {x + w, y, 0.5f, 0xFFFFFFFF, 1, 0};
    q.v[2] = {x + w, y + h, 0.5f, 0xFFFFFFFF, 1, 1};
    q.v[3] = {x, y + h, 0.5f, 0xFFFFFFFF, 0, 1};
    q.tex = tex;
    q.blendDst = dst;
    return q;
}

constexpr int kFrameQuads = 64;

struct Scene {
    Scene() : engine(platform::InstallHeadlessEngine())
    {
        engine.System_SetStateInt(ScreenWidth, 1024);
        engine.System_SetStateInt(ScreenHeight, 768);
        engine.System_Initiate();
        engine.SetScreenPixels(true); // off by default: only the recording would be timed
        tex = engine.Texture_Create(64, 64);
        std::uint32_t* p = engine.Texture_Lock(tex, false);
        for (int i = 0; i < 64 * 64; ++i)
            p[i] = 0x80FFFFFF | static_cast<std::uint32_t>(i);
        engine.Texture_Unlock(tex);
        engine.Gfx_BeginScene();
    }
    ~Scene()
    {
        engine.Gfx_EndScene();
        platform::UninstallEngine();
    }
    platform::HeadlessEngine& engine;
    HTEXTURE tex = 0;
};

void SubmitQuads(benchmark::State& state, float size, int dst, bool clipped)
{
    Scene scene;
    const auto clip = [&] {
        if (clipped) scene.engine.Gfx_SetClipping(0, 0, 8, 8);
    };
    clip();
    int i = 0;
    for (auto _ : state) {
        const EngineQuad q =
            Quad(static_cast<float>((i * 37) % 900), static_cast<float>((i * 53) % 650), size, size, scene.tex, dst);
        scene.engine.Gfx_RenderQuad(&q);
        if (++i % kFrameQuads == 0) {
            scene.engine.Gfx_EndScene();
            scene.engine.ClearRecord();
            scene.engine.Gfx_BeginScene();
            clip();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SmallSprites(benchmark::State& state) { SubmitQuads(state, 32, 6, false); }
void BM_LargeAlphaQuads(benchmark::State& state) { SubmitQuads(state, 256, 6, false); }
void BM_LargeAdditiveQuads(benchmark::State& state) { SubmitQuads(state, 256, 1, false); }
void BM_ClippedAway(benchmark::State& state) { SubmitQuads(state, 256, 6, true); }

BENCHMARK(BM_SmallSprites);
BENCHMARK(BM_LargeAlphaQuads);
BENCHMARK(BM_LargeAdditiveQuads);
BENCHMARK(BM_ClippedAway);

} // namespace
