#pragma once
// A position strategy along a spline that the strategy keeps alive: a piece may refill or replace
// its path while an earlier flight along it is still running.
#include "core2/DoShaSplineStrategy.h"
#include "core2/Holder.h"
#include "core2/ShaSpline.h"
#include "core2/Vector2.h"
#include <memory>
#include <utility>

namespace Minigames {

class CSharedSplineStrategy : public DoShaSplineStrategy {
public:
    static Core::THolder<Core::DoBaseStrategy<Core::Vector2>> Create(std::shared_ptr<ShaSpline> spline, float duration)
    {
        return Core::THolder<Core::DoBaseStrategy<Core::Vector2>>(
            new CSharedSplineStrategy(std::move(spline), duration));
    }

private:
    CSharedSplineStrategy(std::shared_ptr<ShaSpline> spline, float duration)
        : DoShaSplineStrategy(spline.get(), duration), m_keep(std::move(spline))
    {}

    std::shared_ptr<ShaSpline> m_keep;
};

// A new spline through whole-pixel points.
inline std::shared_ptr<ShaSpline> MakeSpline(std::initializer_list<Core::Vector2> points)
{
    auto spline = std::make_shared<ShaSpline>();
    for (const Core::Vector2& p : points)
        spline->AddPoint(static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y));
    spline->Rebuild();
    return spline;
}

} // namespace Minigames
