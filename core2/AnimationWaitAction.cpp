/*
 * Makes a sequence of actions wait for an animation. OnStart settles which animation to use, shows
 * it and starts it, either through the start delegate or with the stored settings; Update then
 * polls it and finishes the action once it no longer plays.
 */
#include "core2/AnimationWaitAction.h"
#include <utility>

namespace Core {

CAnimationWaitAction::CAnimationWaitAction(THolder<CAnimation> animation, const THolder<StartDelegate>& onStart,
                                           bool autoRemove, bool pingPong, float speedFactor)
    : m_animation(std::move(animation)), m_pingPong(pingPong), m_autoRemove(autoRemove), m_speedFactor(speedFactor)
{
    m_startDelegates.Add(onStart);
}

THolder<CActionBase>& CAnimationWaitAction::Create(THolder<CActionBase>& out, THolder<CAnimation> animation,
                                                   const THolder<StartDelegate>& onStart, bool autoRemove,
                                                   bool pingPong, float speedFactor)
{
    return out = THolder<CActionBase>(
               new CAnimationWaitAction(std::move(animation), onStart, autoRemove, pingPong, speedFactor));
}

THolder<CActionBase> CAnimationWaitAction::Create(THolder<CAnimation> animation, const THolder<StartDelegate>& onStart,
                                                  bool autoRemove, bool pingPong, float speedFactor)
{
    THolder<CActionBase> out;
    return Create(out, std::move(animation), onStart, autoRemove, pingPong, speedFactor);
}

void CAnimationWaitAction::AddAnimationMaker(const THolder<AnimationMaker>& maker)
{
    if (maker) m_makers.push_back(maker);
}

void CAnimationWaitAction::OnStart()
{
    // Makers run at start, not at construction; if the last one returns null, a previously given
    // animation is lost and the action finishes at once.
    if (!m_makers.empty()) {
        for (const auto& maker : m_makers)
            m_animation = maker->Invoke();
    }
    if (!m_animation) {
        SetFinished(); // nothing to wait for
        return;
    }
    // Needed before playing: only a visible animation is listed for frame updates.
    m_animation->SetVisible(true);
    // On this path the stored ping-pong, speed factor and auto-remove settings are not applied.
    if (!m_startDelegates.IsEmpty()) {
        m_startDelegates.Invoke(); // the delegate starts the animation its own way
        return;
    }
    m_animation->SetPingPong(m_pingPong);
    // Scales the animation's own speed: speed 2 with factor 0.5 plays at 1.
    m_animation->SetSpeed(m_animation->GetSpeed() * m_speedFactor);
    m_animation->SetAutoRemove(m_autoRemove);
    m_animation->Play();
}

void CAnimationWaitAction::Update(const float&)
{
    // An animation the delegate did not start ends the action on the first update.
    if (!m_animation || !m_animation->IsPlaying()) SetFinished();
}

} // namespace Core
