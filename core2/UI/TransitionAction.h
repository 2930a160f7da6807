#pragma once
#include "core2/ActionBase.h"
#include "core2/IContainerR.h"
#include "core2/UI/TransitionEffect.h"

// One screen change: plays the effect's out half on the old screen, takes that screen away at the
// midpoint, opens (or reveals) the new one, plays the in half on it and enables it at the end.
// Everything that needs no time happens in the constructor.
class CTransitionAction : public Core::CActionBase {
public:
    using ScreenHolder = Core::THolder<Core::UI::CScreenBase>;
    using EffectHolder = Core::THolder<CTransitionEffect>;

    CTransitionAction(ScreenHolder oldScreen, ScreenHolder newScreen, Core::THolder<Core::IContainerR> factory,
                      ScreenHolder owner, EffectHolder effect, bool closeOld, bool resetAlpha);
    ~CTransitionAction() override;

    void Update(const float& dt) override;
    void OnEnd() override { OnStop(); }

    const ScreenHolder& GetNewScreen() const { return m_newScreen; }
    const EffectHolder& GetEffect() const { return m_effect; }

private:
    void Start();
    void OnOutFinished();
    void OnInFinished();
    void OpenNewScreen();
    void OnStop();
    void Unsubscribe();

    ScreenHolder m_oldScreen;
    ScreenHolder m_newScreen;
    ScreenHolder m_owner;
    Core::THolder<Core::IContainerR> m_factory;
    EffectHolder m_effect;
    bool m_closeOld;
    bool m_resetAlpha;
};
