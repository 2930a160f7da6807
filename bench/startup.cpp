// Start-up time with the demo content: from a fresh process to the end of Application::Init, and
// to the first frame drawn. Each iteration runs in a child process, since the program's globals
// live once per process. Needs the build's demo content (<build>/content).
#include "app/Application.h"
#include "app/ProgramEntry.h"
#include "platform/ContentResolver.h"
#include "platform/HeadlessEngine.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    double toInitEnd = 0;
    double toFirstFrame = 0;
};

[[noreturn]] void ChildStartUp(int out)
{
    const Clock::time_point start = Clock::now();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    char home[] = "/tmp/quenlith-bench-XXXXXX";
    ::setenv("XDG_DATA_HOME", ::mkdtemp(home), 1);
    platform::SetContentRoot(QUENLITH_BINARY_DIR "/content");
    ConstructGlobals();
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.System_SetStateFunc(FrameFunc, OnEngineFrame);
    engine.System_SetStateFunc(RenderFunc, OnEngineRender);
    engine.System_Initiate();
    Application::Instance().Init();
    Times times;
    times.toInitEnd = std::chrono::duration<double>(Clock::now() - start).count();
    engine.SetFrameLimit(1);
    engine.System_Start();
    times.toFirstFrame = std::chrono::duration<double>(Clock::now() - start).count();
    ssize_t written = ::write(out, &times, sizeof times);
    ::_exit(written == sizeof times ? 0 : 1);
}

Times MeasureOnce()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ChildStartUp(fds[1]);
    }
    ::close(fds[1]);
    Times times;
    if (::read(fds[0], &times, sizeof times) != sizeof times)
        times = {};
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return times;
}

void BM_StartUpToInitEnd(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(MeasureOnce().toInitEnd);
}
BENCHMARK(BM_StartUpToInitEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpToFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(MeasureOnce().toFirstFrame);
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
