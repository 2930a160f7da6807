#pragma once
#include "core2/UI/TransitionEffect.h"

// Fades the screen's own opacity along an eased curve, with the popup sounds when asked; each half
// may be skipped (dialogs fade in when they open and out when they close).
class CHideEffect : public CTransitionEffect {
public:
    CHideEffect(float duration, bool playSounds) : m_duration(duration), m_playSounds(playSounds) {}

    void BeginIn(ScreenHolder screen) override;
    void BeginOut(ScreenHolder screen) override;
    virtual void SetDuration(float duration) { m_duration = duration; }

    float GetDuration() const { return m_duration; }
    bool GetPlaySounds() const { return m_playSounds; }

private:
    void Fade(const ScreenHolder& screen, float from, float to, void (CTransitionEffect::*fire)());

    float m_duration;
    bool m_playSounds;
};
