#pragma once
// The whole game, started once per fuzzing process: headless, over a copy of the build's demo
// content (QUENLITH_FUZZ_CONTENT, set by tools/checks/fuzz-smoke.sh) in the fuzzer's own content folder,
// with per-user folders of its own and saving off, so that no fuzzed profile reaches a disk.
// These targets link the whole game library: build-fuzz compiles it once for all of them.
#include "FuzzContent.h"
#include "app/Application.h"
#include "state/ProfileManager.h"
#include "core2/SoundByName.h"
#include "platform/HeadlessEngine.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

inline platform::HeadlessEngine& StartGame()
{
    static platform::HeadlessEngine& engine = []() -> platform::HeadlessEngine& {
        const char* demo = std::getenv("QUENLITH_FUZZ_CONTENT");
        std::error_code ec;
        const std::string root = ContentRoot();
        if (!demo || !std::filesystem::is_directory(demo, ec)) {
            std::fprintf(stderr, "QUENLITH_FUZZ_CONTENT must name the build's demo content folder\n");
            std::abort();
        }
        std::filesystem::copy(
            demo, root, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
            ec);
        for (const char* folder : {"/user/data", "/user/run", "/user/home"})
            std::filesystem::create_directories(root + folder, ec);
        ::setenv("XDG_DATA_HOME", (root + "/user/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root + "/user/run").c_str(), 1);
        ::setenv("HOME", (root + "/user/home").c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::HeadlessEngine& headless = platform::InstallHeadlessEngine();
        headless.SetDrawPixels(false);
        headless.System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
        headless.System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
        if (!headless.System_Initiate()) std::abort();
        Application::Instance().Init();
        State::CProfileManager::Instance().SetSavingEnabled(false, "fuzzing");
        // No input names a sound, and a sound played waits for frames that no input runs: each
        // input would leave its sounds behind, which libFuzzer takes for a leak and checks for at
        // great cost after every such input.
        Core::SoundSuppressed = true;
        return headless;
    }();
    return engine;
}

// The game's own shutdown, before the leak check: its screens hold each other, so nothing else
// frees them. No message box: nothing was saved, and no window shows one.
inline void StopGame()
{
    State::CProfileManager::Instance().TakeSaveFailureMessage();
    Application::Instance().Shutdown();
}

// Input bytes laid over a valid image: the first two bytes give the offset, the rest overwrite
// from there (the image grows where they reach past its end). Keeps most inputs deep in a well-
// formed file, where a raw fuzzed file would mostly fail at its first count.
inline std::string Overlay(std::string image, const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return image;
    const std::size_t at = image.empty() ? 0 : (static_cast<std::size_t>(data[0]) << 8 | data[1]) % image.size();
    for (std::size_t i = 2; i < size; ++i) {
        if (at + i - 2 < image.size())
            image[at + i - 2] = static_cast<char>(data[i]);
        else
            image.push_back(static_cast<char>(data[i]));
    }
    return image;
}

// The file an input stands for: with an odd first byte the rest laid over base, else the rest.
inline std::string OverlayOrRaw(const std::string& base, const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return {};
    return data[0] & 1 ? Overlay(base, data + 1, size - 1)
                       : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
}

} // namespace fuzz

namespace fuzz {
// Each game target's own preparation before the first input (e.g. entering its screens once).
void WarmUp();
// Writes a game target's own seeds, made from the game's state, into folder (the program then
// ends: -write_seeds=<folder>); false when it could not.
using SeedWriter = bool (*)(const std::string& folder);
// Null unless the target's warm-up set it: a target that makes no seeds ignores the option.
inline SeedWriter& TargetSeedWriter()
{
    static SeedWriter writer = nullptr;
    return writer;
}
} // namespace fuzz

// Freed memory stays with the process: handed back to the system every few seconds, it had to be
// faulted in again by the next inputs (a fifth of a puzzle input's time). ASAN_OPTIONS still
// overrides this.
extern "C" const char* __asan_default_options() { return "allocator_release_to_os_interval_ms=-1"; }

// The game starts before the first input: its start (pictures decoded, texts read) must not count
// against one input's time limit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartGame();
    fuzz::WarmUp();
    // Exit runs its handlers last registered first: registered after the warm-up has made the
    // game's caches, the shutdown runs before their destructors.
    std::atexit(fuzz::StopGame);
    static constexpr char kWriteSeeds[] = "-write_seeds=";
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        const fuzz::SeedWriter writeSeeds = fuzz::TargetSeedWriter();
        if (writeSeeds && arg.starts_with(kWriteSeeds))
            std::exit(writeSeeds(arg.substr(sizeof kWriteSeeds - 1)) ? 0 : 1);
    }
    return 0;
}
