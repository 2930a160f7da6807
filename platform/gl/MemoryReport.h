#pragma once
// Where the window engine's memory stands: with QUENLITH_MEMORY_REPORT set in the environment, one
// line every two seconds to standard error, "memory <s> s: rss <MB> (own <MB>, files <MB>), peak <MB>, <n> textures, card
// <MB>, CPU copies <MB>, <n> pages, heap in use <MB>, free <MB>", so that a long play
// (tools/measure/campaign-memory.sh) shows what grows. Costs one branch a frame otherwise. With
// QUENLITH_FRAME_FILE naming a file as well, the count of frames run is kept in its first eight
// bytes (shared, native order), so that a tool playing input into the window can give each step a
// frame of its own as a headless run does.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::gl {

class GlRenderer;

class MemoryReport {
public:
    MemoryReport();
    bool On() const { return m_on; }
    MemoryReport(const MemoryReport&) = delete;
    MemoryReport& operator=(const MemoryReport&) = delete;
    ~MemoryReport();
    void Count(const GlRenderer& renderer);

private:
    using Clock = std::chrono::steady_clock;
    bool m_on = false;
    volatile std::uint64_t* m_frames = nullptr;
    Clock::time_point m_start{}, m_last{};
};

// With the report on, "screen <name>" to standard error whenever the screen on top changes (its
// class's name as the compiler gives it), so that a tool playing a route into the window knows when
// the program has reached the screen the route's next moves are for.
void NoteTopScreen(const std::string& name);

} // namespace platform::gl
