#include "platform/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct Trace {
    bool on = std::getenv("QUENLITH_STARTUP_TRACE") != nullptr;
    Clock::time_point first{};
    Clock::time_point last{};
};

Trace& State()
{
    static Trace trace;
    return trace;
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

void StartupMark(const char* what)
{
    Trace& trace = State();
    if (!trace.on)
        return;
    const Clock::time_point now = Clock::now();
    if (trace.first == Clock::time_point{})
        trace.first = trace.last = now;
    std::fprintf(stderr, "startup %8.1f %8.1f %s\n", Ms(now - trace.first), Ms(now - trace.last), what);
    trace.last = now;
}

void EndStartupTrace()
{
    StartupMark("first frame shown");
    State().on = false;
}

} // namespace platform
