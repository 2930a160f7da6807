/*
 * Offers screen changes at three levels: the Make functions only build an action, the Queue
 * functions also put it on the shared queue, and the remaining calls are shorthands with some
 * arguments fixed. Effects come from the Create functions and are handed over with the change.
 * Queued changes advance only through UpdateScreenTransitions.
 */
#pragma once
// The global transition queue and its operations: every screen change goes through here, one
// change after another.
#include "core2/ActionWorker.h"
#include "core2/IContainerR.h"
#include "core2/UI/TransitionAction.h"
#include "core2/UI/TransitionEffect.h"

namespace Core::UI {
class CScreenBase;
}

using TransitionScreen = Core::THolder<Core::UI::CScreenBase>;
using TransitionFactory = Core::THolder<Core::IContainerR>;
using TransitionEffectHolder = Core::THolder<CTransitionEffect>;

// Returns the same queue by reference on every call, so actions added to it directly share the
// line with screen changes.
Core::CActionWorker& TransitionQueue();

TransitionEffectHolder CreateFadeEffect();
TransitionEffectHolder CreateHideEffect(bool animateOut, bool animateIn, float duration, bool playSounds);
TransitionEffectHolder CreateNothingEffect();

// The caller must queue the returned action itself.
Core::THolder<Core::CActionBase> MakeTransitionAction(TransitionScreen oldScreen, TransitionScreen newScreen,
                                                      TransitionEffectHolder effect, bool closeOld, bool resetAlpha);
Core::THolder<Core::CActionBase> MakeTransitionActionEx(TransitionScreen oldScreen, TransitionFactory factory,
                                                        TransitionScreen owner, TransitionEffectHolder effect,
                                                        bool closeOld);

void QueueScreenChange(TransitionScreen oldScreen, TransitionScreen newScreen, TransitionEffectHolder effect,
                       bool closeOld, bool resetAlpha);
// Takes a factory for the new screen instead of a ready one, plus the owner to go with it.
void QueueScreenChangeEx(TransitionScreen oldScreen, TransitionFactory factory, TransitionScreen owner,
                         TransitionEffectHolder effect, bool closeOld);
void QueueScreenClose(TransitionScreen oldScreen, TransitionEffectHolder effect, bool closeOld);
void ChangeScreen(TransitionScreen oldScreen, TransitionFactory factory, TransitionEffectHolder effect, bool closeOld);
void OpenFirstScreen(TransitionFactory factory, TransitionEffectHolder effect);
// Call once per frame; a second call in the same frame would advance the running change twice.
void UpdateScreenTransitions(const float& dt);
void ClearScreenTransitions();
