/*
 * Passes debug text to one replaceable sink shared by the whole process, or to stderr when none is
 * set; a mutex guards the swap and the lookup.
 */
#include "platform/DebugOutput.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct SinkState {
    std::mutex lock;
    std::function<void(const std::string&)> sink;
};

SinkState& Sink()
{
    static SinkState state;
    return state;
}

} // namespace

void DebugOutput(const std::string& text)
{
    std::function<void(const std::string&)> sink;
    {
        SinkState& state = Sink();
        std::lock_guard<std::mutex> guard(state.lock);
        // Copied under the lock but called after its release, so a sink may itself call
        // DebugOutput or SetDebugOutputSink without a deadlock.
        sink = state.sink;
    }
    if (sink) {
        sink(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::function<void(const std::string&)> SetDebugOutputSink(std::function<void(const std::string&)> sink)
{
    SinkState& state = Sink();
    std::lock_guard<std::mutex> guard(state.lock);
    std::function<void(const std::string&)> previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

} // namespace platform
