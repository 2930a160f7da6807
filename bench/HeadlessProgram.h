#pragma once
// The real program over the headless engine (no pixels drawn) on the build's demo content, started
// once per benchmark program, with per-user folders in a temporary folder and a player of its own.
#include "app/Application.h"
#include "platform/ContentResolver.h"
#include "platform/HeadlessEngine.h"
#include "state/ProfileManager.h"
#include "tools/measure/ProgramStart.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

inline void RunProgramFrames(platform::HeadlessEngine& engine, int count)
{
    engine.SetFrameLimit(count);
    engine.System_Start();
}

// Null when the program did not start; name keeps the temporary folders of benchmarks apart.
inline platform::HeadlessEngine* StartHeadlessProgram(const std::string& name)
{
    namespace fs = std::filesystem;
    static const fs::path home =
        fs::temp_directory_path() / ("quenlith_bench_" + name + "_" + std::to_string(::getpid()));
    measure::UseRunFolders(home);
    platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.SetDefaultDelta(0.05f);
    engine.SetDrawPixels(false);
    engine.System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
    engine.System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
    if (!engine.System_Initiate()) return nullptr;
    Application::Instance().Init();
    RunProgramFrames(engine, 40);
    State::CProfileManager::Instance().CreateProfile(L"Bench", false);
    State::CProfileManager::Instance().SelectProfile(L"Bench", false);
    State::CProfileManager::Instance().GetCurrentProfile().pendingDialogId.clear();
    std::atexit([] { fs::remove_all(home); });
    return &engine;
}

} // namespace bench
