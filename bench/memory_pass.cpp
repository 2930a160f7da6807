// Memory over a scripted pass of the demo's screens in one process: the title, the bonus
// wallpapers paged through, the credits, the ship map, a cut scene, the adventure room and the
// title again. Reported per screen: the resident memory after it (MB), the part of it that is the
// process's own (anonymous) memory, and the peak so far (MB).
// Argument 0 runs the headless engine (no pixels drawn), 1 the window engine on the video driver a
// player would get here (x11 where DISPLAY is set, else SDL's offscreen driver; the label says which). Each run is a child process,
// so that each starts from nothing. Needs the build's demo content (<build>/content).
// QUENLITH_MEMORY_DETAIL=1 prints per screen the live textures and their bytes, the C heap and the
// largest mappings; QUENLITH_MEMORY_TRIM=1 adds the resident memory after malloc_trim;
// QUENLITH_MEMORY_INPROCESS=1 runs the pass in this process (for heaptrack), ending it after.
#include "app/Application.h"
#include "state/ProfileManager.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/GameScreen.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/NextScreens.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/gl/GlEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <fcntl.h>
#include <fstream>
#include <string>
#include "ForkedMeasure.h"
#include "tools/measure/ProgramStart.h"

using namespace Screens;
using namespace State;

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 7> kStages = {"title", "bonus", "credits", "map", "cutscene", "room", "title_again"};

struct Figures {
    double rss[kStages.size()] = {};
    double peak[kStages.size()] = {};
    double anon[kStages.size()] = {}; // of rss: the process's own memory, not mapped files (the GL driver's code)
    bool ok = false;
};

// "VmRSS" or "VmHWM" of this process in MB.
double StatusMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field) + 1) / 1024.0;
    }
    return 0;
}

// With QUENLITH_MEMORY_DETAIL set: the mappings holding the most resident memory, to standard error.
void PrintLargestMappings(const char* stage)
{
    if (!std::getenv("QUENLITH_MEMORY_DETAIL")) return;
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> byName;
    std::string line, name;
    while (std::getline(smaps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            const std::size_t path = line.find_first_of("/[");
            name = path == std::string::npos ? "[anonymous]" : line.substr(path);
        } else if (line.rfind("Rss:", 0) == 0) {
            byName[name] += std::atof(line.c_str() + 4) / 1024.0;
        }
    }
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [mapping, mb] : byName)
        largest.emplace_back(mb, mapping);
    std::sort(largest.rbegin(), largest.rend());
    largest.resize(std::min<std::size_t>(largest.size(), 8));
    const struct mallinfo2 info = mallinfo2();
    const platform::gl::GlDrawStats stats = platform::gl::DrawStats();
    std::fprintf(stderr, "%s: %d textures, on the card %.1f MB, CPU copies %.1f MB\n", stage, stats.textures,
                 stats.cardBytes / 1048576.0, stats.cpuBytes / 1048576.0);
    std::fprintf(stderr, "%s: gl pages %d, heap in use %.1f MB, free %.1f MB, mapped %.1f MB\n", stage,
                 platform::gl::DrawStats().texturePages, info.uordblks / 1048576.0, info.fordblks / 1048576.0,
                 info.hblkhd / 1048576.0);
    if (std::getenv("QUENLITH_MEMORY_TRIM")) {
        malloc_trim(0);
        std::fprintf(stderr, "  trimmed: rss %.1f MB\n", StatusMb("VmRSS:"));
    }
    for (const auto& [mb, mapping] : largest)
        std::fprintf(stderr, "  %7.1f MB %s\n", mb, mapping.c_str());
}

int g_framesLeft = 0;

bool Frame()
{
    const bool last = --g_framesLeft <= 0;
    return Application::Instance().Frame() || last;
}

void RunFrames(EngineInterface* engine, int count)
{
    g_framesLeft = count;
    if (auto* headless = dynamic_cast<platform::HeadlessEngine*>(engine)) headless->SetFrameLimit(count);
    engine->System_Start();
}

Core::THolder<Core::UI::CScreenBase> Top() { return Core::UI::CScreenManager::Instance().GetTopScreen(); }

void Change(EngineInterface* engine, Core::THolder<Core::IContainerR> factory)
{
    ChangeScreen(Top(), std::move(factory), CreateNothingEffect(), true);
    RunFrames(engine, 40);
}

void PageThroughBonus(EngineInterface* engine)
{
    const Core::THolder<CBonusScreen> bonus = PushDialogWithOwnScene<CBonusScreen>();
    while (bonus->GetIndex() + 1 < static_cast<int>(bonus->GetPictures().size())) {
        bonus->ShowNext(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(engine, 2);
        while (!bonus->GetRunningActions().empty())
            bonus->UpdateActions(1.0f);
        // A player's next press comes frames after the fade has ended, never in its last frame.
        RunFrames(engine, 2);
    }
    bonus->Close(false);
    RunFrames(engine, 10);
}

// The driver a player gets: the display's where one is set, else SDL's offscreen one (Mesa's
// software OpenGL keeps the textures in the process either way); an explicit choice stands.
std::string VideoDriver()
{
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
    return std::getenv("DISPLAY") ? "x11" : "offscreen";
}

EngineInterface* Start(bool gl, const fs::path& home)
{
    measure::UseRunFolders(home);
    platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
    if (gl) {
        ::setenv("SDL_VIDEODRIVER", VideoDriver().c_str(), 0);
        platform::InstallGlEngine();
    } else {
        platform::InstallHeadlessEngine().SetDefaultDelta(0.05f);
    }
    return measure::StartProgram(&Frame);
}

[[noreturn]] void ChildPass(int out, bool gl)
{
    const fs::path home = fs::temp_directory_path() / ("quenlith_bench_memory_" + std::to_string(::getpid()));
    Figures figures;
    if (EngineInterface* engine = Start(gl, home)) {
        std::size_t stage = 0;
        const auto note = [&] {
            figures.rss[stage] = StatusMb("VmRSS:");
            figures.peak[stage] = StatusMb("VmHWM:");
            figures.anon[stage] = StatusMb("RssAnon:");
            PrintLargestMappings(kStages[stage]);
            ++stage;
        };
        RunFrames(engine, 120); // the splash pictures and the title
        CProfileManager::Instance().CreateProfile(L"Bench", false);
        CProfileManager::Instance().SelectProfile(L"Bench", false);
        CProfileManager::Instance().GetCurrentProfile().pendingDialogId.clear();
        Change(engine, MainMenuScreenFactory());
        note();
        PageThroughBonus(engine);
        note();
        Change(engine, CreditsScreenFactory());
        RunFrames(engine, 200);
        note();
        Change(engine, MapScreenFactory());
        note();
        Change(engine, CutSceneScreenFactory());
        RunFrames(engine, 100);
        note();
        Change(engine, GameScreenFactory());
        RunFrames(engine, 100);
        note();
        Change(engine, MainMenuScreenFactory());
        note();
        figures.ok = true;
    }
    fs::remove_all(home);
    bench::SendToParent(out, figures);
}

Figures MeasureOnce(bool gl)
{
    if (std::getenv("QUENLITH_MEMORY_INPROCESS")) ChildPass(::open("/dev/null", O_WRONLY), gl);
    return bench::MeasureInChild<Figures>([gl](int out) { ChildPass(out, gl); });
}

void BM_MemoryOverScreens(benchmark::State& state)
{
    Figures figures;
    for (auto _ : state)
        figures = MeasureOnce(state.range(0) != 0);
    if (!figures.ok) {
        state.SkipWithError("the program did not start (no OpenGL?)");
        return;
    }
    double peak = 0;
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        state.counters[std::string("rss_") + kStages[i]] = figures.rss[i];
        state.counters[std::string("anon_") + kStages[i]] = figures.anon[i];
        state.counters[std::string("peak_") + kStages[i]] = figures.peak[i]; // the peak so far
        peak = std::max(peak, figures.peak[i]);
    }
    state.counters["peak_MB"] = peak;
    state.SetLabel(state.range(0) != 0 ? "video driver " + VideoDriver() : "headless");
}
BENCHMARK(BM_MemoryOverScreens)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
