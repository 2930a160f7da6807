// Quads per second through the window engine (OpenGL) against the headless one (software, its
// screen's pixels drawn), and the draw calls the GL batcher needs per frame. Every frame moves the
// sprites by a pixel, so that none repeats the last one shown (which the window engine would not
// draw); a few frames drawn first, untimed, take the driver's first compiles out of the figure.
// Run: bench_gl_quads (set SDL_VIDEODRIVER=offscreen to run without a display).
#include "BenchEngine.h"
#include "platform/EngineBackends.h"
#include "platform/EngineInterface.h"
#include "platform/HeadlessEngine.h"
#include "platform/gl/GlEngine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kSprites = 2000;

using bench::StartEngine;
using bench::StopEngine;

HTEXTURE SpriteTexture(EngineInterface* engine, std::uint32_t colour)
{
    const HTEXTURE tex = engine->Texture_Create(32, 32);
    std::uint32_t* p = engine->Texture_Lock(tex, false);
    for (int i = 0; i < 32 * 32; ++i)
        p[i] = (i % 32 < 2 || i / 32 < 2) ? 0xFFFFFFFF : colour;
    engine->Texture_Unlock(tex);
    return tex;
}

constexpr int kWarmUpFrames = 3;

// 2,000 sprites of 32 x 32 pixels spread over the screen, half transparent, shifted by the frame.
std::vector<EngineQuad> Sprites(const std::vector<HTEXTURE>& textures)
{
    std::vector<EngineQuad> quads(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        const float x = static_cast<float>((i * 37) % 984), y = static_cast<float>((i * 53) % 728);
        EngineQuad& q = quads[static_cast<std::size_t>(i)];
        const float xs[4] = {x, x + 32, x + 32, x}, ys[4] = {y, y, y + 32, y + 32};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int c = 0; c < 4; ++c)
            q.v[c] = {xs[c], ys[c], 0.5f, 0x80FFFFFF, us[c], vs[c]};
        q.tex = textures[static_cast<std::size_t>(i) % textures.size()];
    }
    return quads;
}

void DrawFrame(EngineInterface* engine, std::vector<EngineQuad>& quads, std::int64_t frame)
{
    const float shift = static_cast<float>(frame % 8) - static_cast<float>((frame - 1) % 8);
    for (EngineQuad& q : quads)
        for (EngineVertex& v : q.v)
            v.x += frame == 0 ? 0.0f : shift;
    engine->Gfx_BeginScene();
    engine->Gfx_Clear(0xFF000000);
    // As the game draws every picture: in wrap mode a paged picture draws from a copy of its own.
    engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
    for (const EngineQuad& q : quads)
        engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene(); // the window engine presents here
    if (auto* headless = dynamic_cast<platform::HeadlessEngine*>(engine)) headless->ClearRecord();
}

void DrawFrames(benchmark::State& state, bool gl, int textureCount)
{
    EngineInterface* engine = StartEngine(gl);
    if (!engine) {
        state.SkipWithError("no OpenGL context here");
        return;
    }
    if (auto* headless = dynamic_cast<platform::HeadlessEngine*>(engine)) headless->SetScreenPixels(true);
    std::vector<HTEXTURE> textures;
    for (int i = 0; i < textureCount; ++i)
        textures.push_back(SpriteTexture(engine, 0xFF2060A0u + static_cast<std::uint32_t>(i) * 0x102030u));
    std::vector<EngineQuad> quads = Sprites(textures);
    std::int64_t frame = 0;
    for (; frame < kWarmUpFrames; ++frame)
        DrawFrame(engine, quads, frame);
    const platform::gl::GlDrawStats before = platform::gl::DrawStats();
    const std::int64_t first = frame;
    for (auto _ : state)
        DrawFrame(engine, quads, frame++);
    const std::int64_t frames = frame - first;
    if (gl) {
        // Presenting lets the card run behind; one read of a pixel waits for the last frame.
        engine->Texture_Lock(textures[0]);
        engine->Texture_Unlock(textures[0]);
        const platform::gl::GlDrawStats after = platform::gl::DrawStats();
        const auto perFrame = [frames](std::uint64_t n) {
            return frames ? static_cast<double>(n) / static_cast<double>(frames) : 0.0;
        };
        state.counters["draw_calls_per_frame"] = perFrame(after.drawCalls - before.drawCalls);
        state.counters["presents_per_frame"] = perFrame(after.presents - before.presents);
    }
    state.SetItemsProcessed(frames * kSprites);
    state.counters["quads_per_second"] =
        benchmark::Counter(static_cast<double>(frames * kSprites), benchmark::Counter::kIsRate);
    StopEngine(engine);
}

void BM_HeadlessQuads(benchmark::State& state) { DrawFrames(state, false, static_cast<int>(state.range(0))); }

void BM_GlQuads(benchmark::State& state) { DrawFrames(state, true, static_cast<int>(state.range(0))); }

} // namespace

// Argument: how many textures the 2,000 sprites take turns with (1 = one sheet for all).
BENCHMARK(BM_HeadlessQuads)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GlQuads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
