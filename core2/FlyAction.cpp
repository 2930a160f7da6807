/*
 * Drives a component's placement and alpha from elapsed time. Each update adds the time step,
 * turns the total into a position t, and lets every strategy overwrite a value just read from the
 * component before it is written back. A strategy that is missing or writes nothing therefore
 * leaves its value as it was, which the factory functions at the end use to change one value and
 * keep the rest.
 */
#include "core2/FlyAction.h"
#include "core2/DoNothingStrategy.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Core {

CFlyAction::CFlyAction(THolder<CComponent> component, float duration, THolder<Vector2Strategy> position,
                       THolder<Vector2Strategy> scale, THolder<FloatStrategy> angle, THolder<FloatStrategy> alpha,
                       bool ease)
    : m_ease(ease),
      m_duration(duration),
      m_position(std::move(position)),
      m_scale(std::move(scale)),
      m_angle(std::move(angle)),
      m_alpha(std::move(alpha)),
      m_component(std::move(component))
{}

THolder<CActionBase>& CFlyAction::Create(THolder<CActionBase>& out, THolder<CComponent> component, float duration,
                                         THolder<Vector2Strategy> position, THolder<Vector2Strategy> scale,
                                         THolder<FloatStrategy> angle, THolder<FloatStrategy> alpha, bool ease)
{
    return out = THolder<CActionBase>(new CFlyAction(std::move(component), duration, std::move(position),
                                                     std::move(scale), std::move(angle), std::move(alpha), ease));
}

THolder<CActionBase> CFlyAction::Create(THolder<CComponent> component, float duration,
                                        THolder<Vector2Strategy> position, THolder<Vector2Strategy> scale,
                                        THolder<FloatStrategy> angle, THolder<FloatStrategy> alpha, bool ease)
{
    THolder<CActionBase> out;
    // The overload returns a reference to the local holder, so the result is copied from it before
    // it goes out of scope.
    return Create(out, std::move(component), duration, std::move(position), std::move(scale), std::move(angle),
                  std::move(alpha), ease);
}

float CFlyAction::Progress(float elapsed, float duration, bool ease)
{
    float t = duration > 0.0f ? elapsed / duration : 1.0f;
    // The time is capped before the cosine, which would swing back past the end: at t = 1.5 it
    // would give 0.5 instead of 1. Within the range, 0.25 eases to about 0.146 and 0.5 stays 0.5.
    if (ease) t = (1.0f - std::cos(std::numbers::pi_v<float> * std::min(t, 1.0f))) / 2.0f;
    // An overshoot such as 1.05 becomes exactly 1, which puts the strategies at their end and lets
    // Update detect the finish.
    return t >= 1.0f ? 1.0f : t;
}

void CFlyAction::Update(const float& dt)
{
    m_elapsed += dt;
    const float t = Progress(m_elapsed, m_duration, m_ease);
    // Marking the action finished does not skip Apply below, so this same update still writes the
    // end values.
    if (t >= 1.0f) SetFinished();
    Apply(t);
}

void CFlyAction::Apply(float t)
{
    // Without a component, as after OnEnd, time still advances and the action can still finish.
    if (!m_component) return;
    // Every setter runs on every update, whatever the strategies report.
    Vector2 position = m_component->GetPosition();
    // The value was read afresh above, so a change made elsewhere between updates survives when
    // this strategy writes nothing.
    if (m_position) m_position->Evaluate(position, t);
    m_component->SetPosition(position);

    Vector2 scale = m_component->GetScale();
    if (m_scale) m_scale->Evaluate(scale, t);
    m_component->SetScale(scale);

    float angle = m_component->GetAngle();
    if (m_angle) m_angle->Evaluate(angle, t);
    m_component->SetAngle(angle);

    float alpha = m_component->GetAlpha();
    if (m_alpha) m_alpha->Evaluate(alpha, t);
    m_component->SetAlpha(alpha);
}

// Lets go of the component, so an ended action that is still held does not keep it alive.
void CFlyAction::OnEnd() { m_component = nullptr; }

THolder<Vector2Strategy> MakeDoNothingStrategyVector2() { return DoNothingStrategy<Vector2>::Create(); }

THolder<FloatStrategy> MakeDoNothingStrategyFloat() { return DoNothingStrategy<float>::Create(); }

THolder<CActionBase> MakeScaleAction(THolder<CComponent> component, float duration, THolder<Vector2Strategy> scale,
                                     bool ease)
{
    return CFlyAction::Create(std::move(component), duration, MakeDoNothingStrategyVector2(), std::move(scale),
                              MakeDoNothingStrategyFloat(), MakeDoNothingStrategyFloat(), ease);
}

THolder<CActionBase> MakeRotateAction(THolder<CComponent> component, float duration, THolder<FloatStrategy> angle,
                                      bool ease)
{
    return CFlyAction::Create(std::move(component), duration, MakeDoNothingStrategyVector2(),
                              MakeDoNothingStrategyVector2(), std::move(angle), MakeDoNothingStrategyFloat(), ease);
}

THolder<CActionBase> MakeFadeAction(THolder<CComponent> component, float duration, THolder<FloatStrategy> alpha,
                                    bool ease)
{
    return CFlyAction::Create(std::move(component), duration, MakeDoNothingStrategyVector2(),
                              MakeDoNothingStrategyVector2(), MakeDoNothingStrategyFloat(), std::move(alpha), ease);
}

} // namespace Core
