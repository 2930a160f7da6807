#pragma once
// The real program started for a measurement, as its entry point starts it: per-user folders inside
// a folder of the run (no run touches the player's own), silent sound, and the application over
// the engine the caller installed, windowed at the game's 1024 x 768.
#include "app/Application.h"
#include "platform/EngineInterface.h"

#include <cstdlib>
#include <filesystem>

namespace measure {

inline void UseRunFolders(const std::filesystem::path& home)
{
    std::filesystem::create_directories(home / "run");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
}

// `frame` runs each frame; null when the engine did not start.
inline EngineInterface* StartProgram(bool (*frame)())
{
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    engine->System_SetStateBool(Windowed, true);
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    engine->System_SetStateFunc(FrameFunc, frame);
    engine->System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
    if (!engine->System_Initiate()) return nullptr;
    Application::Instance().Init();
    return engine;
}

} // namespace measure
