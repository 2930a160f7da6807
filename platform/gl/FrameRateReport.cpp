/*
 * Counts loop passes, drawn passes and presents, and once at least a second has gone by prints
 * their rates and starts a new span.
 */
#include "platform/gl/FrameRateReport.h"

#include <cstdio>
#include <cstdlib>

namespace platform::gl {

FrameRateReport::FrameRateReport() : m_on(std::getenv("QUENLITH_FRAME_RATE") != nullptr), m_secondStart(Clock::now()) {}

void FrameRateReport::Count(bool drawn, std::uint64_t presents)
{
    if (!m_on) return;
    ++m_updated;
    m_drawn += drawn ? 1 : 0;
    const Clock::time_point now = Clock::now();
    // The real length of the span is the divisor: 90 passes over 1.5 seconds print as 60.0.
    const double seconds = std::chrono::duration<double>(now - m_secondStart).count();
    if (seconds < 1.0) return;
    std::fprintf(stderr, "frame rate: %.1f updated, %.1f drawn, %.1f shown\n", m_updated / seconds, m_drawn / seconds,
                 static_cast<double>(presents - m_presentsAtStart) / seconds);
    std::fflush(stderr);
    m_secondStart = now;
    m_updated = m_drawn = 0;
    m_presentsAtStart = presents;
}

} // namespace platform::gl
