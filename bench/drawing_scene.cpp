// One frame of the render device: a scene of 2,000 sprites over 20 textures. The submission run
// records quads without drawing pixels, so it measures the drawing model's own cost per frame.
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Owns the whole set-up for one benchmark run: the constructor installs the engine and fills the
// scene, and the destructor takes both down, so the next run starts anew.
struct SpriteScene {
    explicit SpriteScene(bool drawPixels) : engine(platform::InstallHeadlessEngine())
    {
        engine.System_SetStateInt(ScreenWidth, 1024);
        engine.System_SetStateInt(ScreenHeight, 768);
        engine.System_Initiate();
        // The one flag that separates the two benchmarks: false leaves only the recording of
        // quads, true adds software drawing.
        engine.SetDrawPixels(drawPixels);
        engine.SetScreenPixels(drawPixels);
        Core::CDevice& device = Core::CDevice::Instance();
        device.Init(&engine);
        scene = Core::CScene::Create();
        for (int t = 0; t < 20; ++t) {
            // Blank sheets cached under a name stand in for image files.
            textures.push_back(Core::CTextureResource::CreateNamedBlank(64, 64, {0, 64, 0, 64},
                                                                        "bench/" + std::to_string(t) + ".png", 1));
        }
        for (int i = 0; i < 2000; ++i) {
            // Neighbouring sprites take different textures, and each texture serves 100 sprites.
            auto sprite = Core::CSprite::Create(textures[i % 20], 1, 6, 0xFFFFFFFF);
            // Positions come from the index alone, so every run draws the same scene: sprite 30
            // lands at x 1110 % 1024 = 86, y 1590 % 768 = 54.
            sprite->SetTransform(static_cast<float>((i * 37) % 1024), static_cast<float>((i * 53) % 768), 24, 24,
                                 0.01f * (i % 7), 1.0f);
            // As 5 divides 20, a layer's 400 sprites share just four textures: layer 0 has
            // textures 0, 5, 10 and 15.
            sprite->SetLayer(i % 5);
            sprite->SetScene(scene);
            sprites.push_back(sprite);
        }
        device.AddLayer(scene);
    }
    ~SpriteScene()
    {
        // The scene and the device let go of their contents while the engine is still installed;
        // the engine goes last.
        scene->Clear();
        Core::CDevice::Instance().ReleaseResources();
        platform::UninstallEngine();
    }

    platform::HeadlessEngine& engine;
    Core::THolder<Core::CScene> scene;
    std::vector<Core::THolder<Core::CTextureResource>> textures;
    std::vector<Core::THolder<Core::CSprite>> sprites;
};

void BM_SceneSubmission(benchmark::State& state)
{
    SpriteScene bench(false);
    for (auto _ : state) {
        Core::CDevice::Instance().Render();
        // Emptied each frame, so recorded quads do not pile up over the iterations.
        bench.engine.ClearRecord();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}

void BM_SceneSubmissionAndSoftwareDrawing(benchmark::State& state)
{
    SpriteScene bench(true);
    for (auto _ : state) {
        Core::CDevice::Instance().Render();
        bench.engine.ClearRecord();
    }
    // Counted per sprite, as in the run above, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * 2000);
}

BENCHMARK(BM_SceneSubmission);
BENCHMARK(BM_SceneSubmissionAndSoftwareDrawing);

} // namespace
