// Start-up time with the demo content: from a fresh process to the end of Application::Init, and
// to the first frame drawn. Each iteration runs in a child process, since the program's globals
// live once per process. Needs the build's demo content (<build>/content).
#include "app/Application.h"
#include "app/ProgramEntry.h"
#include "platform/ContentResolver.h"
#include "platform/HeadlessEngine.h"
#include "platform/StartupTrace.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include "ForkedMeasure.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    double toInitEnd = 0;
    double toFirstFrame = 0;
};

[[noreturn]] void ChildStartUp(int out)
{
    const Clock::time_point start = Clock::now();
    platform::StartupMark("child: forked");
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
    platform::EndStartupTrace();
    times.toFirstFrame = std::chrono::duration<double>(Clock::now() - start).count();
    bench::SendToParent(out, times);
}

Times MeasureOnce() { return bench::MeasureInChild<Times>(ChildStartUp); }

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
