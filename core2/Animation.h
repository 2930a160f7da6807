#pragma once
#include "core2/Container.h"
#include "core2/Delegate.h"
#include "core2/Event.h"
#include "core2/Timeline.h"
#include "core2/Updateble.h"
#include <cstdint>
#include <vector>

namespace Core {

class CAnimation;

using AnimationFinishedDelegate = IDelegate1<void, THolder<CAnimation>>;
using AnimationFinishedEvent = CEvent<AnimationFinishedDelegate>;

// A container with a timeline: the time runs between start and end at a signed speed, repeats
// `loops` more times (negative: forever), optionally back and forth, raises the finished event at
// every end it reaches and hands its animators the position time / length, clamped to 0..1.
// While playing and visible it is listed in the AnimationUpdater, which advances it every frame.
class CAnimation : public CContainer, public ITimeline {
public:
    CAnimation();
    ~CAnimation() override;

    static THolder<CAnimation>& Create(THolder<CAnimation>& out);
    static THolder<CAnimation> Create();

    void Remove(bool unloadTextures) override;
    void SetVisible(bool visible) override;
    void Update(const float& dt) override;
    CRefCount& GetCounted() override { return *this; }

    void SetStart(float start) { m_start = start; }
    void SetEnd(float end) { m_end = end; }
    void SetLength(float length) { m_length = length; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetLoops(std::int32_t loops) { m_loops = loops; }
    void SetPingPong(bool pingPong) { m_pingPong = pingPong; }
    void SetAutoRemove(bool autoRemove) { m_autoRemove = autoRemove; }
    void SetTime(float time) { m_time = time; }

    float GetStart() const { return m_start; }
    float GetEnd() const { return m_end; }
    float GetLength() const { return m_length; }
    float GetSpeed() const { return m_speed; }
    std::int32_t GetLoops() const { return m_loops; }
    bool IsPingPong() const { return m_pingPong; }
    bool IsAutoRemove() const { return m_autoRemove; }
    bool IsPlaying() const { return m_playing; }
    float GetTime() const { return m_time; }
    // The last position handed to the animators before clamping.
    float GetAnimPosition() const { return m_position; }

    void AddAnimator(THolder<IUpdateble> animator);
    const std::vector<THolder<IUpdateble>>& GetAnimators() const { return m_animators; }

    // Restarts from start (from end when the speed is negative).
    void Play();
    void Stop();
    void SetPlaying(bool playing);

    // Shows a fixed moment: the position goes to every animator unclamped.
    using CTransformParent::SetPosition;
    void SetPosition(float position);

    AnimationFinishedEvent& GetFinishedEvent() { return m_finished; }

private:
    bool ReachedEnd() const;

    AnimationFinishedEvent m_finished;
    bool m_autoRemove = false;
    std::vector<THolder<IUpdateble>> m_animators;
    bool m_pingPong = false;
    float m_speed = 1.0f;
    bool m_playing = false;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_length = 0.0f;
    float m_time = 0.0f;
    std::int32_t m_loops = 0;
    float m_position = 0.0f;
};

// Checked conversion of a component holder; null when it is not an animation.
inline THolder<CAnimation> DynamicCastToAnimation(const THolder<CComponent>& component)
{
    return DynamicCast<CAnimation>(component);
}

} // namespace Core
