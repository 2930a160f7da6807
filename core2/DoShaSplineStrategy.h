#pragma once
#include "core2/DoBaseStrategy.h"
#include "core2/Holder.h"
#include "core2/ShaSpline.h"
#include "core2/Vector2.h"

// Moves a position along a spline: position t in 0..1 is the point at t x the path's length.
// The spline is not owned: it must outlive the strategy.
class DoShaSplineStrategy : public Core::DoBaseStrategy<Core::Vector2> {
public:
    DoShaSplineStrategy(ShaSpline* spline, float duration) : m_duration(duration), m_spline(spline) {}
    static Core::THolder<DoShaSplineStrategy> Create(ShaSpline* spline, float duration);

    bool Evaluate(Core::Vector2& point, const float& t) override;

    float GetCurrentTime() const { return m_currentTime; }
    float GetDuration() const { return m_duration; }

private:
    float m_currentTime = 0.0f;
    float m_duration;
    ShaSpline* m_spline;
};

Core::THolder<Core::DoBaseStrategy<Core::Vector2>>&
MakeShaSplineStrategy(Core::THolder<Core::DoBaseStrategy<Core::Vector2>>& out, ShaSpline* spline, float duration);
