#pragma once
// How much the shown frames fill, by the driver's own count: with QUENLITH_FILL set in the
// environment, the renderer counts the samples each shown frame passes (SampleCounter) and one line
// a second goes to standard error, "fill: <screens> screens a frame over <n> frames", a screen
// being the window's drawable pixels. Costs one branch a frame otherwise.
#include <chrono>
#include <cstdint>

namespace platform::gl {

class FillReport {
public:
    FillReport();

    bool On() const { return m_on; }
    // One pass of the loop: the renderer's totals so far and the screen's pixels.
    void Count(std::uint64_t samples, std::uint64_t frames, double screenPixels);

private:
    using Clock = std::chrono::steady_clock;
    bool m_on = false;
    Clock::time_point m_secondStart{};
    std::uint64_t m_samplesAtStart = 0;
    std::uint64_t m_framesAtStart = 0;
};

} // namespace platform::gl
