// One frame of the particle layer with 5,000 live particles: ten emitters of 500 each, updated
// by the manager and drawn through their scene into the headless engine. The submission run
// records quads without drawing pixels, so it measures the layer and the library themselves.
#include "core2/Container.h"
#include "core2/Device.h"
#include "core2/MP_Device_WRAP.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/Scene.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/magic/MP_Platform_WINDOWS.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>

namespace {

constexpr int kEmitters = 10;
constexpr int kPerEmitter = 500;

// Particles that never die and stay on screen: every frame moves, turns and draws all of them.
const char* const kEffect =
    "<effects><emitter name=\"Swarm\" duration=\"0\" shape=\"circle\" width=\"60\">"
    "<particles burst=\"500\" rate=\"0\" life=\"3600000\" speed=\"2\" speed-spread=\"2\" spread=\"360\" size=\"6\" "
    "size-over-life=\"0:1 1:0.5\" spin=\"30\" color=\"0:FFE0A0 1:FF6000\" alpha=\"0:1 1:0\" blend=\"intense\">"
    "<frame shape=\"disc\" size=\"16\" tone=\"40\"/></particles></emitter></effects>";

struct ParticleFrame {
    explicit ParticleFrame(bool drawPixels) : engine(platform::InstallHeadlessEngine())
    {
        folder = std::filesystem::temp_directory_path() / ("quenlith-bench-particles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "effects");
        std::ofstream(folder / "effects" / "swarm.ptc") << kEffect;
        platform::SetContentRoot(folder.string());

        engine.System_SetStateInt(ScreenWidth, 1024);
        engine.System_SetStateInt(ScreenHeight, 768);
        engine.System_Initiate();
        engine.SetDrawPixels(drawPixels);
        engine.SetScreenPixels(drawPixels);
        Core::CDevice::Instance().Init(&engine);
        device = Core::THolder<MP_Device_WRAP>(new MP_Device_WRAP(1024, 768, &engine));

        manager = std::make_unique<MP_Manager>();
        manager->Configure(std::make_unique<MP_Platform_WINDOWS>(), 1, 0, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
        manager->LoadFile("effects/swarm.ptc");
        manager->RefreshAtlas();
        manager->CloseFiles();
        manager->StopAll();

        scene = Core::CScene::Create();
        Core::CDevice::Instance().AddLayer(scene);
        root = Core::CContainer::Create();
        root->SetScene(scene);
        Core::THolder<MP_Emitter> loaded = manager->FindEmitterByName("Swarm");
        if (!loaded) return; // the effect did not load: the run measures nothing
        const int swarm = loaded->GetId();
        for (int i = 0; i < kEmitters; ++i) {
            Core::THolder<MP_Emitter> e = manager->GetEmitter(manager->DuplicateEmitter(swarm));
            e->SetState(1);
            e->SetPositionXY(100.0f + 90.0f * i, 200.0f + 40.0f * (i % 3));
            root->AddChild(e);
        }
        manager->UpdateEmitters(16);
    }

    ~ParticleFrame()
    {
        root->Remove(false);
        Core::CDevice::Instance().ReleaseResources();
        manager.reset();
        device = nullptr;
        platform::UninstallEngine();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    void Update() { manager->UpdateEmitters(16); }

    void Render()
    {
        engine.ClearRecord();
        engine.Gfx_BeginScene();
        engine.Gfx_Clear(0);
        Core::CDevice::Instance().Render();
        engine.Gfx_EndScene();
    }

    int LiveParticles() const
    {
        int n = 0;
        for (int id = manager->GetFirstEmitter(); id; id = manager->GetNextEmitter(id))
            n += Magic_GetParticlesCount(id);
        return n;
    }

    std::filesystem::path folder;
    platform::HeadlessEngine& engine;
    Core::THolder<MP_Device_WRAP> device;
    std::unique_ptr<MP_Manager> manager;
    Core::THolder<Core::CScene> scene;
    Core::THolder<Core::CContainer> root;
};

void Report(benchmark::State& state, const ParticleFrame& frame)
{
    state.counters["particles"] = frame.LiveParticles();
    state.SetItemsProcessed(state.iterations() * kEmitters * kPerEmitter);
}

void BM_ParticlesUpdateAndSubmit(benchmark::State& state)
{
    ParticleFrame frame(false);
    for (auto _ : state) {
        frame.Update();
        frame.Render();
    }
    Report(state, frame);
}
BENCHMARK(BM_ParticlesUpdateAndSubmit)->Unit(benchmark::kMicrosecond);

void BM_ParticlesUpdateAndDraw(benchmark::State& state)
{
    ParticleFrame frame(true);
    for (auto _ : state) {
        frame.Update();
        frame.Render();
    }
    Report(state, frame);
}
BENCHMARK(BM_ParticlesUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void BM_ParticlesUpdateOnly(benchmark::State& state)
{
    ParticleFrame frame(false);
    for (auto _ : state)
        frame.Update();
    Report(state, frame);
}
BENCHMARK(BM_ParticlesUpdateOnly)->Unit(benchmark::kMicrosecond);

} // namespace
