#pragma once
// The frame clock: seconds since the last frame and frames per second over the last full second.
#include <chrono>

namespace platform::gl {

class FrameTimer {
public:
    void Start();
    void Tick();
    float Delta() const { return m_delta; }
    int Fps() const { return m_fps; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_last{};
    Clock::time_point m_secondStart{};
    int m_framesThisSecond = 0;
    float m_delta = 0;
    int m_fps = 0;
};

} // namespace platform::gl
