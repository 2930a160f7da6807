// Start-up of the program in a window: from a fresh process to the first frame shown, with a saved
// profile in full screen and one in a window, and the window engine alone beside them. Each
// iteration runs the program's own entry in a child process. Needs the build's demo content
// (<build>/content) and a display (Xvfb will do).
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "app/ProgramEntry.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/StartupTrace.h"
#include "platform/gl/GlEngine.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace State;

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point g_start;
int g_out = -1;

void OnFirstPresent()
{
    const double seconds = std::chrono::duration<double>(Clock::now() - g_start).count();
    const ssize_t written = ::write(g_out, &seconds, sizeof seconds);
    ::_exit(written == sizeof seconds ? 0 : 1);
}

// A per-user folder whose save file holds one profile in the given mode.
std::string PrepareHome(bool fullScreen)
{
    char pattern[] = "/tmp/quenlith-bench-XXXXXX";
    const std::string home = ::mkdtemp(pattern);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
        engine.System_SetStateBool(Windowed, !fullScreen); // the save takes the mode from the engine
        CProfileManager::Instance().ResetProfile(L"");
        CProfileManager::Instance().Save();
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return home;
}

[[noreturn]] void ChildStartUp(int out, const std::string& home)
{
    g_start = Clock::now();
    g_out = out;
    platform::StartupMark("child: forked");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (::chdir(home.c_str()) != 0) ::_exit(1);
    platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
    ConstructGlobals();
    platform::InstallGlEngine();
    platform::gl::SetPresentObserver(&OnFirstPresent);
    RunProgram(home.c_str());
    ::_exit(1); // ended without showing a frame
}

// The window engine alone, without the game: the system's share of the start (video system, GL
// library and context, the first present), for comparison with the whole program.
[[noreturn]] void ChildEngineAlone(int out)
{
    g_start = Clock::now();
    g_out = out;
    platform::InstallGlEngine();
    platform::gl::SetPresentObserver(&OnFirstPresent);
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    engine->System_SetStateBool(Windowed, true);
    engine->System_Initiate();
    ::_exit(1); // opened without showing a frame
}

double MeasureOnce(const std::string& home, bool engineAlone = false)
{
    int fds[2];
    if (::pipe(fds) != 0) return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (engineAlone) ChildEngineAlone(fds[1]);
        ChildStartUp(fds[1], home);
    }
    ::close(fds[1]);
    double seconds = 0;
    if (::read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = 0;
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return seconds;
}

// Argument: 1 = the saved profile is in full screen, 0 = in a window.
void BM_WindowStartUpToFirstPresent(benchmark::State& state)
{
    const std::string home = PrepareHome(state.range(0) != 0);
    for (auto _ : state) {
        const double seconds = MeasureOnce(home);
        if (seconds <= 0) {
            state.SkipWithError("the program showed no frame (no display?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
// One start per repetition; the median is the figure to read (a loaded machine scatters them).
BENCHMARK(BM_WindowStartUpToFirstPresent)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9);

void BM_WindowEngineAloneToFirstPresent(benchmark::State& state)
{
    for (auto _ : state) {
        const double seconds = MeasureOnce(std::string(), true);
        if (seconds <= 0) {
            state.SkipWithError("the window engine showed no frame (no display?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_WindowEngineAloneToFirstPresent)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9);

} // namespace
