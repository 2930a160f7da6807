#include "platform/gl/FramePacer.h"

#include <utility>

namespace platform::gl {

FramePacer::FramePacer(Clock clock, Waiter waiter) : m_clock(std::move(clock)), m_waiter(std::move(waiter)) {}

void FramePacer::SetFocused(bool focused)
{
    const bool was = m_focused && m_visible;
    m_focused = focused;
    if (was && !focused) m_restSince = m_clock();
}

void FramePacer::SetVisible(bool visible)
{
    const bool was = m_focused && m_visible;
    m_visible = visible;
    if (was && !visible) m_restSince = m_clock() - kGrace; // nobody sees a hidden window: no entrance to wait for
}

bool FramePacer::Resting() const { return !(m_focused && m_visible) && m_clock() - m_restSince >= kGrace; }

double FramePacer::Interval() const
{
    if (Resting()) return kRestingFrame;
    if (!m_shown && !m_input) return kRepeatedFrame; // nothing moved: the picture waits for time or the player
    return VsyncHolds() && m_shown ? 0.0 : 1.0 / m_refreshRate;
}

void FramePacer::CountShown(double now)
{
    if (!VsyncHolds()) return;
    m_shownThisSecond += m_shown ? 1 : 0;
    const double elapsed = now - m_secondStart;
    if (elapsed < 1.0) return;
    // A quarter over the display's rate: the swap does not wait for it.
    if (m_shownThisSecond > m_refreshRate * 1.25 * elapsed) m_vsyncHolds = false;
    m_secondStart = now;
    m_shownThisSecond = 0;
}

void FramePacer::AwaitFrame()
{
    m_interrupted = false;
    for (;;) {
        // Recomputed after every wake: an event may have ended the rest.
        const double left = m_lastFrame + Interval() - m_clock();
        if (left <= 0 || m_interrupted) break;
        m_waiter(left);
    }
    m_lastFrame = m_clock();
    m_input = false;
    CountShown(m_lastFrame);
}

void FramePacer::Reset()
{
    m_lastFrame = m_clock() - kRestingFrame; // the first frame starts at once
    m_interrupted = false;
    m_secondStart = m_lastFrame;
    m_shownThisSecond = 0;
}

} // namespace platform::gl
