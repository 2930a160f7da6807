#pragma once
// A 1024 x 768 windowed engine for the benchmarks: the window backend under SDL's offscreen
// driver, or the headless one.
#include "platform/EngineBackends.h"
#include "platform/EngineInterface.h"
#include "platform/HeadlessEngine.h"
#include "platform/gl/GlEngine.h"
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

} // namespace bench
