#pragma once
// A 1024 x 768 windowed engine for the benchmarks: the window backend under SDL's offscreen
// driver, or the headless one; and the headless set-up that the builder benchmarks share.
#include "anims/registry/TextureTable.h"
#include "core2/Device.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/EngineInterface.h"
#include "platform/HeadlessEngine.h"
#include "platform/gl/GlEngine.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace bench {

inline EngineInterface* StartEngine(bool gl = true)
{
    if (gl) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::InstallGlEngine();
    } else {
        platform::InstallHeadlessEngine();
    }
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    engine->System_SetStateBool(Windowed, true);
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    if (!engine->System_Initiate()) {
        engine->Release();
        platform::UninstallEngine();
        return nullptr;
    }
    return engine;
}

inline void StopEngine(EngineInterface* engine)
{
    engine->System_Shutdown();
    engine->Release();
    platform::UninstallEngine();
}

// The headless engine with the device, the texture table and the built demo content, as the
// builders need them: made once per program, on the first call.
inline void UseBuilderEngine()
{
    [[maybe_unused]] static const bool ready = [] {
        platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
        platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
        engine.System_SetStateInt(ScreenWidth, 1024);
        engine.System_SetStateInt(ScreenHeight, 768);
        engine.System_Initiate();
        Core::CDevice::Instance().Init(&engine);
        Anims::InitTextureResources();
        return true;
    }();
}

// Each iteration makes an object built at once and takes it apart again.
template <class Make>
void BuildAtOnceLoop(benchmark::State& state, Make make)
{
    UseBuilderEngine();
    for (auto _ : state) {
        auto object = make();
        benchmark::DoNotOptimize(object.Get());
        object->Remove(false);
    }
}

} // namespace bench
