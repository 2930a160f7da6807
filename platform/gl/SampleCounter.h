#pragma once
// The driver's own count of the samples (pixels) that the drawing of shown frames passed, through
// an occlusion query over each whole frame: render targets drawn for it included, clears not.
// Off by default; while on, each shown frame waits for its count.
#include <cstdint>

namespace platform::gl {

class SampleCounter {
public:
    SampleCounter() = default;
    ~SampleCounter();
    SampleCounter(const SampleCounter&) = delete;
    SampleCounter& operator=(const SampleCounter&) = delete;

    // False where the driver answers no occlusion queries.
    bool SetOn(bool on);
    bool On() const { return m_on; }
    // Drawing for a frame starts: counting starts unless it runs already.
    void Drawing();
    // The frame is shown: its samples are added.
    void Shown();
    std::uint64_t Samples() const { return m_samples; }
    std::uint64_t Frames() const { return m_frames; }

private:
    bool m_on = false;
    bool m_running = false;
    unsigned m_query = 0;
    std::uint64_t m_samples = 0;
    std::uint64_t m_frames = 0;
};

} // namespace platform::gl
