#pragma once
#include "core2/ActionBase.h"
#include "core2/Component.h"
#include "core2/DoBaseStrategy.h"
#include "core2/Vector2.h"

namespace Core {

using Vector2Strategy = DoBaseStrategy<Vector2>;
using FloatStrategy = DoBaseStrategy<float>;

// Tweens a component's position, scale, angle and alpha over a duration, each through its own
// strategy, optionally with a cosine ease. The last update writes exactly the end values.
class CFlyAction : public CActionBase {
public:
    CFlyAction(THolder<CComponent> component, float duration, THolder<Vector2Strategy> position,
               THolder<Vector2Strategy> scale, THolder<FloatStrategy> angle, THolder<FloatStrategy> alpha, bool ease);
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, THolder<CComponent> component, float duration,
                                        THolder<Vector2Strategy> position, THolder<Vector2Strategy> scale,
                                        THolder<FloatStrategy> angle, THolder<FloatStrategy> alpha, bool ease);
    static THolder<CActionBase> Create(THolder<CComponent> component, float duration, THolder<Vector2Strategy> position,
                                       THolder<Vector2Strategy> scale, THolder<FloatStrategy> angle,
                                       THolder<FloatStrategy> alpha, bool ease);

    void Update(const float& dt) override;
    void OnEnd() override;

    // The position in 0..1 for the elapsed time (eased when asked). A duration of 0 or less is over
    // at once.
    static float Progress(float elapsed, float duration, bool ease);

private:
    void Apply(float t);

    bool m_ease;
    float m_duration;
    float m_elapsed = 0.0f;
    THolder<Vector2Strategy> m_position;
    THolder<Vector2Strategy> m_scale;
    THolder<FloatStrategy> m_angle;
    THolder<FloatStrategy> m_alpha;
    THolder<CComponent> m_component;
};

THolder<Vector2Strategy> MakeDoNothingStrategyVector2();
THolder<FloatStrategy> MakeDoNothingStrategyFloat();

// Fly actions that change one value and keep the other three.
THolder<CActionBase> MakeScaleAction(THolder<CComponent> component, float duration, THolder<Vector2Strategy> scale,
                                     bool ease);
THolder<CActionBase> MakeRotateAction(THolder<CComponent> component, float duration, THolder<FloatStrategy> angle,
                                      bool ease);
THolder<CActionBase> MakeFadeAction(THolder<CComponent> component, float duration, THolder<FloatStrategy> alpha,
                                    bool ease);

} // namespace Core
