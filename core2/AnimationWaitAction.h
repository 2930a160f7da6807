#pragma once
#include "core2/ActionBase.h"
#include "core2/Animation.h"
#include "core2/Event.h"
#include <vector>

namespace Core {

// Plays an animation (or lets a start delegate start it) and finishes when it stops playing.
class CAnimationWaitAction : public CActionBase {
public:
    using StartDelegate = IDelegate0<void>;
    using AnimationMaker = IDelegate0<THolder<CAnimation>>;

    CAnimationWaitAction(THolder<CAnimation> animation, const THolder<StartDelegate>& onStart, bool autoRemove,
                         bool pingPong, float speedFactor);
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, THolder<CAnimation> animation,
                                        const THolder<StartDelegate>& onStart, bool autoRemove, bool pingPong,
                                        float speedFactor);
    static THolder<CActionBase> Create(THolder<CAnimation> animation, const THolder<StartDelegate>& onStart,
                                       bool autoRemove, bool pingPong, float speedFactor);

    void OnStart() override;
    void Update(const float& dt) override;

    // Makers replace the animation when the action starts (the last one's result counts).
    void AddAnimationMaker(const THolder<AnimationMaker>& maker);
    const THolder<CAnimation>& GetAnimation() const { return m_animation; }

private:
    THolder<CAnimation> m_animation;
    bool m_pingPong;
    bool m_autoRemove;
    float m_speedFactor;
    std::vector<THolder<AnimationMaker>> m_makers;
    CEvent<StartDelegate> m_startDelegates;
};

} // namespace Core
