/*
 * Builds transition actions and puts them on one shared queue, which moves on only when
 * UpdateScreenTransitions passes it the frame time. The calls that change, open or close a screen
 * all narrow down to two forms: one takes a ready new screen, the other a factory and an owner.
 * Each form fills the unused arguments of the same action type with null.
 */
#include "core2/UI/ScreenTransitions.h"
#include "core2/UI/FadeEffect.h"
#include "core2/UI/HideEffect.h"
#include "core2/UI/NothingEffect.h"
#include "core2/UI/ScreenBase.h"
#include <utility>

Core::CActionWorker& TransitionQueue()
{
    // Built on the first call, so other static objects may queue changes during start-up whatever
    // the order of initialization.
    static Core::CActionWorker queue;
    return queue;
}

TransitionEffectHolder CreateFadeEffect()
{
    TransitionEffectHolder effect(new CFadeEffect);
    effect->Init();
    return effect;
}

TransitionEffectHolder CreateHideEffect(bool animateOut, bool animateIn, float duration, bool playSounds)
{
    // Both direction flags are set before Init runs, so Init can already rely on them.
    TransitionEffectHolder effect(new CHideEffect(duration, playSounds));
    effect->SetAnimateOut(animateOut);
    effect->SetAnimateIn(animateIn);
    effect->Init();
    return effect;
}

TransitionEffectHolder CreateNothingEffect() { return TransitionEffectHolder(new CNothingEffect); }

Core::THolder<Core::CActionBase> MakeTransitionAction(TransitionScreen oldScreen, TransitionScreen newScreen,
                                                      TransitionEffectHolder effect, bool closeOld, bool resetAlpha)
{
    // The two nulls stand for the factory and the owner, which a ready screen does not need.
    return Core::THolder<Core::CActionBase>(new CTransitionAction(std::move(oldScreen), std::move(newScreen), nullptr,
                                                                  nullptr, std::move(effect), closeOld, resetAlpha));
}

Core::THolder<Core::CActionBase> MakeTransitionActionEx(TransitionScreen oldScreen, TransitionFactory factory,
                                                        TransitionScreen owner, TransitionEffectHolder effect,
                                                        bool closeOld)
{
    // Here the new screen is null and the factory takes its place. This form has no resetAlpha
    // parameter and passes false for it.
    return Core::THolder<Core::CActionBase>(new CTransitionAction(
        std::move(oldScreen), nullptr, std::move(factory), std::move(owner), std::move(effect), closeOld, false));
}

void QueueScreenChange(TransitionScreen oldScreen, TransitionScreen newScreen, TransitionEffectHolder effect,
                       bool closeOld, bool resetAlpha)
{
    TransitionQueue().QueueAction(
        MakeTransitionAction(std::move(oldScreen), std::move(newScreen), std::move(effect), closeOld, resetAlpha));
}

void QueueScreenChangeEx(TransitionScreen oldScreen, TransitionFactory factory, TransitionScreen owner,
                         TransitionEffectHolder effect, bool closeOld)
{
    TransitionQueue().QueueAction(MakeTransitionActionEx(std::move(oldScreen), std::move(factory), std::move(owner),
                                                         std::move(effect), closeOld));
}

void QueueScreenClose(TransitionScreen oldScreen, TransitionEffectHolder effect, bool closeOld)
{
    // A close is a change with no new screen. The old screen's fate still depends on closeOld,
    // which is handed on as given.
    QueueScreenChange(std::move(oldScreen), nullptr, std::move(effect), closeOld, false);
}

void ChangeScreen(TransitionScreen oldScreen, TransitionFactory factory, TransitionEffectHolder effect, bool closeOld)
{
    // No owner is passed; a caller that needs one uses QueueScreenChangeEx directly.
    QueueScreenChangeEx(std::move(oldScreen), std::move(factory), nullptr, std::move(effect), closeOld);
}

void OpenFirstScreen(TransitionFactory factory, TransitionEffectHolder effect)
{
    // There is no old screen, hence the null and the false for closeOld.
    QueueScreenChangeEx(nullptr, std::move(factory), nullptr, std::move(effect), false);
}

void UpdateScreenTransitions(const float& dt) { TransitionQueue().UpdateActions(dt); }

// Acts on the whole shared queue, so changes queued by other callers go as well.
void ClearScreenTransitions() { TransitionQueue().ClearActions(); }
