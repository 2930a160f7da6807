/*
 * Links actions into a sequence by hanging each new one on the last as its follow-up, so only the
 * first has to be given to a worker. Run and Queue hand over that first action and then forget
 * both ends, which leaves the chain empty and ready to be filled again.
 */
#include "game/scene/ActionChain.h"

#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include "core2/WaitAction.h"

namespace ISpy {

Core::THolder<Core::CActionBase> MakeAlphaFade(Core::THolder<Core::CComponent> target, float seconds, float from,
                                               float to)
{
    return Core::MakeFadeAction(std::move(target), seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}

CActionChain& CActionChain::Then(Core::THolder<Core::CActionBase> action)
{
    if (!action) return *this;
    if (m_last)
        m_last->AddFollowUp(action);
    else
        m_first = action;
    // The tail moves on after the link is made: with A, B and C added in turn, B follows A and C
    // follows B, while m_first stays A.
    m_last = action;
    return *this;
}

CActionChain& CActionChain::Wait(float seconds) { return Then(Core::CWaitAction::Create(seconds)); }

CActionChain& CActionChain::Call(std::function<void()> call) { return Then(CCallAction::Create(std::move(call))); }

CActionChain& CActionChain::Fade(Core::THolder<Core::CComponent> target, float seconds, float from, float to)
{
    return Then(MakeAlphaFade(std::move(target), seconds, from, to));
}

void CActionChain::Run(Core::CActionWorker& worker)
{
    if (m_first) worker.AddAction(m_first);
    m_first = nullptr;
    m_last = nullptr;
}

void CActionChain::Queue(Core::CActionWorker& worker)
{
    if (m_first) worker.QueueAction(m_first);
    m_first = nullptr;
    m_last = nullptr;
}

} // namespace ISpy
