/*
 * Prints timed marks to standard error from one shared state that StartupMark and EndStartupTrace
 * both use. The first mark sets both time points, so it shows 0.0 twice; later marks measure from
 * them and move only the previous one.
 */
#include "platform/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct Trace {
    bool on = std::getenv("QUENLITH_STARTUP_TRACE") != nullptr;
    Clock::time_point first{};
    Clock::time_point last{};
};

Trace& TraceState()
{
    static Trace trace;
    return trace;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The process's processor time, all threads: on a loaded machine the wall time waits on others.
double CpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

void StartupMark(const char* what)
{
    Trace& trace = TraceState();
    if (!trace.on) return;
    const Clock::time_point now = Clock::now();
    if (trace.first == Clock::time_point{}) trace.first = trace.last = now;
    std::fprintf(stderr, "startup %8.1f %8.1f cpu %8.1f %s\n", Ms(now - trace.first), Ms(now - trace.last), CpuMs(),
                 what);
    // Takes the time read before printing, so the cost of writing this line counts towards the
    // next interval.
    trace.last = now;
}

void EndStartupTrace()
{
    StartupMark("first frame shown");
    // Cleared after the closing mark, which this flag would otherwise suppress.
    TraceState().on = false;
}

} // namespace platform
