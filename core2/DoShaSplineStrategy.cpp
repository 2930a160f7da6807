/*
 * Turns a position t into a distance along a spline and asks the spline for the point there.
 */
#include "core2/DoShaSplineStrategy.h"

Core::THolder<DoShaSplineStrategy> DoShaSplineStrategy::Create(ShaSpline* spline, float duration)
{
    return Core::THolder<DoShaSplineStrategy>(new DoShaSplineStrategy(spline, duration));
}

bool DoShaSplineStrategy::Evaluate(Core::Vector2& point, const float& t)
{
    // Stored before the spline check, so GetCurrentTime follows t even when there is no spline.
    m_currentTime = t * m_duration;
    if (!m_spline) return true;
    // A strategy without duration stands at the end of its path.
    const float length =
        m_duration > 0.0f ? m_currentTime * m_spline->GetTotalLength() / m_duration : m_spline->GetTotalLength();
    // With t = 0.5, duration 2 and path length 300, the time is 1 and the distance 150.
    const ShaSpline::Point p = m_spline->GetPoint(length);
    point = {static_cast<float>(p.x), static_cast<float>(p.y)};
    return true;
}

Core::THolder<Core::DoBaseStrategy<Core::Vector2>>&
MakeShaSplineStrategy(Core::THolder<Core::DoBaseStrategy<Core::Vector2>>& out, ShaSpline* spline, float duration)
{
    return out = DoShaSplineStrategy::Create(spline, duration);
}
