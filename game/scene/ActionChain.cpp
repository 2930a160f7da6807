#include "game/scene/ActionChain.h"

#include "core2/WaitAction.h"

namespace ISpy {

CActionChain& CActionChain::Then(Core::THolder<Core::CActionBase> action)
{
    if (!action)
        return *this;
    if (m_last)
        m_last->AddFollowUp(action);
    else
        m_first = action;
    m_last = action;
    return *this;
}

CActionChain& CActionChain::Wait(float seconds)
{
    return Then(Core::CWaitAction::Create(seconds));
}

CActionChain& CActionChain::Call(std::function<void()> call)
{
    return Then(Core::THolder<Core::CActionBase>(new CCallAction(std::move(call))));
}

void CActionChain::Run(Core::CActionWorker& worker)
{
    if (m_first)
        worker.AddAction(m_first);
    m_first = nullptr;
    m_last = nullptr;
}

} // namespace ISpy
