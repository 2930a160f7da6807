#pragma once
// Builds one sequence of actions, each starting when the previous one has finished, and hands its
// first step to a runner. Calls finish within the frame they start.
#include "core2/ActionBase.h"
#include "core2/ActionWorker.h"
#include <functional>

namespace ISpy {

class CCallAction : public Core::CActionBase {
public:
    explicit CCallAction(std::function<void()> call) : m_call(std::move(call)) {}
    void Update(const float&) override
    {
        if (IsFinished())
            return;
        SetFinished();
        if (m_call)
            m_call();
    }

private:
    std::function<void()> m_call;
};

class CActionChain {
public:
    CActionChain& Then(Core::THolder<Core::CActionBase> action);
    CActionChain& Wait(float seconds);
    CActionChain& Call(std::function<void()> call);
    // Queues the sequence to run beside whatever the runner already runs.
    void Run(Core::CActionWorker& worker);
    bool Empty() const { return !m_first; }

private:
    Core::THolder<Core::CActionBase> m_first;
    Core::THolder<Core::CActionBase> m_last;
};

} // namespace ISpy
