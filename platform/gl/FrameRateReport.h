#pragma once
// How often the window loop runs, draws and shows a frame: with QUENLITH_FRAME_RATE set in the
// environment, one line a second to standard error, "frame rate: <n> updated, <n> drawn, <n> shown".
// A frame that repeats the picture is drawn but not shown; a resting window neither. Costs one branch
// a frame otherwise.
#include <chrono>
#include <cstdint>

namespace platform::gl {

class FrameRateReport {
public:
    FrameRateReport();

    // One pass of the loop; drawn: the render callback ran; shown: the window presented.
    void Count(bool drawn, std::uint64_t presents);

private:
    using Clock = std::chrono::steady_clock;
    bool m_on = false;
    Clock::time_point m_secondStart{};
    int m_updated = 0;
    int m_drawn = 0;
    std::uint64_t m_presentsAtStart = 0;
};

} // namespace platform::gl
