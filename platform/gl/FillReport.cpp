/*
 * Turns the running totals given to Count into an average per shown frame, printed once at least a
 * second has passed since the previous line. The totals seen at that line are kept and subtracted.
 */
#include "platform/gl/FillReport.h"

#include <cstdio>
#include <cstdlib>

namespace platform::gl {

FillReport::FillReport() : m_on(std::getenv("QUENLITH_FILL") != nullptr), m_secondStart(Clock::now()) {}

void FillReport::Count(std::uint64_t samples, std::uint64_t frames, double screenPixels)
{
    if (!m_on) return;
    const Clock::time_point now = Clock::now();
    if (std::chrono::duration<double>(now - m_secondStart).count() < 1.0) return;
    const std::uint64_t shown = frames - m_framesAtStart;
    // Gives 0 when no frame was shown, avoiding a division by zero. 4,000,000 samples over 2
    // frames of 1,000,000 pixels give 2.00.
    const double screens = shown && screenPixels > 0 ? static_cast<double>(samples - m_samplesAtStart) / screenPixels /
                                                           static_cast<double>(shown)
                                                     : 0.0;
    std::fprintf(stderr, "fill: %.2f screens a frame over %llu frames\n", screens,
                 static_cast<unsigned long long>(shown));
    std::fflush(stderr);
    m_secondStart = now;
    m_samplesAtStart = samples;
    m_framesAtStart = frames;
}

} // namespace platform::gl
