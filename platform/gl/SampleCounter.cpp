/*
 * One query object is reused from frame to frame: the first Drawing begins it, and Shown ends it
 * and adds its result to the total.
 */
#include "platform/gl/SampleCounter.h"

#include "platform/gl/GlFunctions.h"

namespace platform::gl {

// While counting is on this calls GL, so the context must still be current.
SampleCounter::~SampleCounter() { SetOn(false); }

bool SampleCounter::SetOn(bool on)
{
    if (on == m_on) return true;
    if (on) {
        if (!Gl().GenQueries) return false;
        Gl().GenQueries(1, &m_query);
        m_on = true;
        return true;
    }
    // A count under way is ended and dropped, not added.
    if (m_running) Gl().EndQuery(GL_SAMPLES_PASSED);
    Gl().DeleteQueries(1, &m_query);
    m_on = m_running = false;
    m_query = 0;
    return true;
}

void SampleCounter::Drawing()
{
    if (!m_on || m_running) return;
    Gl().BeginQuery(GL_SAMPLES_PASSED, m_query);
    m_running = true;
}

void SampleCounter::Shown()
{
    if (!m_on) return;
    ++m_frames;
    if (!m_running) return; // a frame of clears alone
    Gl().EndQuery(GL_SAMPLES_PASSED);
    m_running = false;
    GLuint samples = 0;
    Gl().GetQueryObjectuiv(m_query, GL_QUERY_RESULT, &samples);
    m_samples += samples;
}

} // namespace platform::gl
