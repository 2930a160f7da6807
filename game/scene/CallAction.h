#pragma once
// A timed-chain step that runs a function once, from its first update: the scripted chains (waits,
// flag pops, events) need steps bound to values, which member delegates cannot carry.
#include "core2/ActionBase.h"
#include <functional>
#include <utility>

namespace ISpy {

class CCallAction : public Core::CActionBase {
public:
    explicit CCallAction(std::function<void()> call) : m_call(std::move(call)) {}
    static Core::THolder<Core::CActionBase> Create(std::function<void()> call)
    {
        return Core::THolder<Core::CActionBase>(new CCallAction(std::move(call)));
    }

    void Update(const float&) override
    {
        if (IsFinished()) return;
        SetFinished();
        if (m_call) m_call();
    }

private:
    std::function<void()> m_call;
};

} // namespace ISpy
