/*
 * Measures the seconds between ticks and, once at least a second has passed, publishes the ticks
 * counted; Start comes first, so that the first delta is short.
 */
#include "platform/gl/FrameTimer.h"

namespace platform::gl {

void FrameTimer::Start()
{
    m_last = m_secondStart = Clock::now();
    m_framesThisSecond = 0;
    m_delta = 0;
    m_fps = 0;
}

void FrameTimer::Tick()
{
    const Clock::time_point now = Clock::now();
    m_delta = std::chrono::duration<float>(now - m_last).count();
    m_last = now;
    ++m_framesThisSecond;
    if (now - m_secondStart >= std::chrono::seconds(1)) {
        m_fps = m_framesThisSecond;
        m_framesThisSecond = 0;
        m_secondStart = now;
    }
}

} // namespace platform::gl
