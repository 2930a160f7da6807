// Sprites through the window engine (OpenGL; SDL's offscreen driver unless SDL_VIDEODRIVER names
// another, as x11 does under a display, the way a player runs it; the label says which):
// 20,000 rotated 2-pixel sprites and 2,000 64-pixel sprites over 20 pictures, taking turns
// (picture i % 20, as a scene interleaves its small pictures) or grouped by picture. The pictures
// are loaded from files or made blank and filled (both go into texture pages): the two figures of
// one run side by side; 64-pixel pictures of one colour throughout, loaded, are kept short in their
// page and the sprites reach the rows left out. Reports sprites per second, draw calls and
// presents per frame.
#include "platform/ContentResolver.h"
#include "BenchEngine.h"
#include "platform/EngineBackends.h"
#include "platform/EngineInterface.h"
#include "platform/ImageCodec.h"
#include "platform/gl/GlEngine.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kPictures = 20;

using bench::StartEngine;
using bench::StopEngine;

// A white edge on two sides over a colour, or the colour alone.
std::vector<std::uint32_t> PicturePixels(int size, int index, bool oneColour)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    const std::uint32_t colour = 0xFF2060A0u + static_cast<std::uint32_t>(index) * 0x00102030u;
    for (int i = 0; i < size * size; ++i)
        pixels[static_cast<std::size_t>(i)] = !oneColour && (i % size < 2 || i / size < 2) ? 0xFFFFFFFFu : colour;
    return pixels;
}

std::vector<HTEXTURE> MakePictures(EngineInterface* engine, int size, bool fromFiles, bool oneColour)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quenlith-bench-sprites";
    std::filesystem::create_directories(folder);
    const std::string previousRoot = platform::ContentRoot();
    platform::SetContentRoot(folder.string());
    std::vector<HTEXTURE> pictures;
    for (int i = 0; i < kPictures; ++i) {
        const std::vector<std::uint32_t> pixels = PicturePixels(size, i, oneColour);
        if (fromFiles) {
            const std::string name = "sprite" + std::to_string(i) + ".png";
            platform::WritePng((folder / name).string(), size, size, pixels.data());
            pictures.push_back(engine->Texture_Load(name.c_str()));
        } else {
            const HTEXTURE tex = engine->Texture_Create(size, size);
            std::uint32_t* p = engine->Texture_Lock(tex, false);
            std::copy(pixels.begin(), pixels.end(), p);
            engine->Texture_Unlock(tex);
            pictures.push_back(tex);
        }
    }
    platform::SetContentRoot(previousRoot);
    std::filesystem::remove_all(folder);
    return pictures;
}

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::vector<EngineQuad> Sprites(const std::vector<HTEXTURE>& pictures, int count, float size, bool grouped)
{
    std::vector<EngineQuad> quads(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float cx = static_cast<float>((i * 37) % 1000 + 12), cy = static_cast<float>((i * 53) % 744 + 12);
        const float angle = static_cast<float>(i) * 0.37f, c = std::cos(angle) * size / 2,
                    s = std::sin(angle) * size / 2;
        const float dx[4] = {-c + s, c + s, c - s, -c - s}, dy[4] = {-s - c, s - c, s + c, -s + c};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        EngineQuad& q = quads[static_cast<std::size_t>(i)];
        for (int k = 0; k < 4; ++k)
            q.v[k] = {cx + dx[k], cy + dy[k], 0.5f, 0xFFFFFFFF, us[k], vs[k]};
        const int picture = grouped ? i * kPictures / count : i % kPictures;
        q.tex = pictures[static_cast<std::size_t>(picture)];
    }
    return quads;
}

// Arguments: sprites, sprite size in pixels, grouped (0 = taking turns), pictures from files (1) or
// made and filled by the program (0), pictures of one colour (1) or edged (0).
void BM_GlSprites(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const float size = static_cast<float>(state.range(1));
    EngineInterface* engine = StartEngine();
    if (!engine) {
        state.SkipWithError("no OpenGL context here");
        return;
    }
    const std::vector<HTEXTURE> pictures =
        MakePictures(engine, size < 32 ? 32 : static_cast<int>(size), state.range(3) != 0, state.range(4) != 0);
    const std::vector<EngineQuad> quads = Sprites(pictures, count, size, state.range(2) != 0);
    std::int64_t frames = 0;
    const auto drawFrame = [&] {
        engine->Gfx_BeginScene();
        // Two blacks in turn: no frame repeats the last one shown, so every frame is drawn.
        engine->Gfx_Clear(0xFF000000u | static_cast<std::uint32_t>(frames & 1));
        engine->Gfx_SetAddressMode(AddressClamp, AddressClamp); // as the device sets it for every picture
        for (const EngineQuad& q : quads)
            engine->Gfx_RenderQuad(&q);
        engine->Gfx_EndScene(); // presents
        ++frames;
    };
    // Untimed: the driver's first compiles and the pictures' first placing are no frame's cost. An
    // even count, so that the first frame timed differs from the last one shown.
    while (frames < 4)
        drawFrame();
    frames = 0;
    const platform::gl::GlDrawStats before = platform::gl::DrawStats();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state)
        drawFrame();
    // Presenting lets the driver run behind (on the offscreen driver the swap waits for nothing);
    // reading the back buffer waits for every frame drawn into it.
    std::vector<std::uint32_t> backBuffer;
    int width = 0, height = 0;
    platform::gl::ReadBackBuffer(backBuffer, width, height);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const platform::gl::GlDrawStats after = platform::gl::DrawStats();
    const auto perFrame = [frames](std::uint64_t count) {
        return frames ? static_cast<double>(count) / static_cast<double>(frames) : 0.0;
    };
    state.counters["draw_calls_per_frame"] = perFrame(after.drawCalls - before.drawCalls);
    state.counters["submissions_per_frame"] = perFrame(after.submissions - before.submissions);
    state.counters["presents_per_frame"] = perFrame(after.presents - before.presents);
    // Every thread's, the driver's too: a software driver fills on threads of its own.
    state.counters["process_cpu_ms_per_frame"] = frames ? cpu * 1000.0 / static_cast<double>(frames) : 0.0;
    state.counters["pages"] = platform::gl::DrawStats().texturePages;
    state.counters["sprites_per_second"] =
        benchmark::Counter(static_cast<double>(frames * count), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(frames * count);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    state.SetLabel(std::string("driver: ") + (driver ? driver : "default"));
    StopEngine(engine);
}

void Workloads(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"sprites", "size", "grouped", "loaded", "plain"});
    for (const auto& [count, size] : {std::pair{20000, 2}, std::pair{2000, 64}})
        for (int grouped : {0, 1})
            for (int paged : {1, 0})
                b->Args({count, size, grouped, paged, 0});
    b->Args({2000, 64, 0, 1, 1});
}

} // namespace

BENCHMARK(BM_GlSprites)->Apply(Workloads)->Unit(benchmark::kMillisecond)->UseRealTime();
