#pragma once
// A step of the host's on a core, run from the scene player's worker: it holds the core counted,
// so the core outlives the step, and does nothing once the core has been closed.
#include "core2/ActionBase.h"
#include "core2/Holder.h"
#include "game/minigames/MiniGameCoreBase.h"
#include <functional>

namespace Minigames {

class CCoreCallAction : public Core::CActionBase {
public:
    using Step = std::function<void(CMiniGameCoreBase&)>;

    static Core::THolder<Core::CActionBase> Create(Core::THolder<CMiniGameCoreBase> core, Step step)
    {
        return Core::THolder<Core::CActionBase>(new CCoreCallAction(std::move(core), std::move(step)));
    }

    void Update(const float&) override
    {
        if (IsFinished()) return;
        if (m_core && !m_core->IsClosed() && m_step) m_step(*m_core);
        SetFinished();
    }
    void OnEnd() override { m_core = nullptr; }

private:
    CCoreCallAction(Core::THolder<CMiniGameCoreBase> core, Step step) : m_core(std::move(core)), m_step(std::move(step))
    {}

    Core::THolder<CMiniGameCoreBase> m_core;
    Step m_step;
};

} // namespace Minigames
