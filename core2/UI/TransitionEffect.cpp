/*
 * Runs a screen change's timed actions and raises the events that report each half as done.
 * BeginIn and BeginOut are empty here, so a subclass must queue a fire action or call the Fire
 * methods itself.
 */
#include "core2/UI/TransitionEffect.h"
#include "core2/ExecuteAction.h"
#include "core2/UI/ScreenBase.h"

void CTransitionEffect::Update(const float& dt) { UpdateActions(dt); }

void CTransitionEffect::BeginIn(ScreenHolder) {}

void CTransitionEffect::BeginOut(ScreenHolder) {}

void CTransitionEffect::FireInFinished() { m_inFinished.Invoke(); }

void CTransitionEffect::FireOutFinished() { m_outFinished.Invoke(); }

// Queued fire actions are dropped too, so a stopped half raises no finished event through them.
void CTransitionEffect::Stop(bool) { ClearActions(); }

void CTransitionEffect::Init() {}

Core::THolder<Core::CActionBase> CTransitionEffect::MakeFireAction(void (CTransitionEffect::*fire)())
{
    return Core::CExecuteAction::Create(Core::CMethodDelegate0<CTransitionEffect, void>::Create(this, fire));
}
