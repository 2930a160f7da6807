#pragma once
// Builds one sequence of actions, each starting when the previous one has finished, and hands its
// first step to a runner. Calls finish within the frame they start.
#include "core2/ActionBase.h"
#include "core2/ActionWorker.h"
#include "core2/Component.h"
#include "game/scene/CallAction.h"
#include <functional>

namespace ISpy {

// The target's alpha along a straight line from one value to another.
Core::THolder<Core::CActionBase> MakeAlphaFade(Core::THolder<Core::CComponent> target, float seconds, float from,
                                               float to);

class CActionChain {
public:
    // An empty action (none made) is left out.
    CActionChain& Then(Core::THolder<Core::CActionBase> action);
    CActionChain& Wait(float seconds);
    CActionChain& Call(std::function<void()> call);
    CActionChain& Fade(Core::THolder<Core::CComponent> target, float seconds, float from, float to);
    // Starts the sequence beside whatever the runner already runs.
    void Run(Core::CActionWorker& worker);
    // Starts the sequence after the runner's last queued action.
    void Queue(Core::CActionWorker& worker);
    bool Empty() const { return !m_first; }

private:
    Core::THolder<Core::CActionBase> m_first;
    Core::THolder<Core::CActionBase> m_last;
};

} // namespace ISpy
