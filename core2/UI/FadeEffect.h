#pragma once
#include "core2/Sprite.h"
#include "core2/UI/TransitionEffect.h"

// Fades through black: a full-screen black overlay rises to opaque over the old screen and falls
// away over the new one, 0.5 s each.
class CFadeEffect : public CTransitionEffect {
public:
    static constexpr float kHalfSeconds = 0.5f;
    static constexpr std::int32_t kOverlayLayer = 1000000;

    void Update(const float& dt) override;
    void BeginIn(ScreenHolder screen) override;
    void BeginOut(ScreenHolder screen) override;
    void Stop(bool unloadTextures) override;
    void Init() override;
    bool EndsOutInBlack() const override { return true; }

    const Core::THolder<Core::CSprite>& GetOverlay() const { return m_overlay; }

private:
    void FadeOver(const ScreenHolder& screen, float from, float to, void (CTransitionEffect::*fire)());

    Core::THolder<Core::CSprite> m_overlay;
};
