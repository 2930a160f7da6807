#pragma once
#include "core2/ActionBase.h"

namespace Core {

// Finishes once the given seconds have passed (a wait of 0 finishes in its first update).
class CWaitAction : public CActionBase {
public:
    explicit CWaitAction(float seconds) : m_remaining(seconds) {}
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, float seconds)
    {
        return out = THolder<CActionBase>(new CWaitAction(seconds));
    }
    static THolder<CActionBase> Create(float seconds) { return THolder<CActionBase>(new CWaitAction(seconds)); }

    void Update(const float& dt) override
    {
        m_remaining -= dt;
        if (m_remaining <= 0.0f) SetFinished();
    }
    float GetRemaining() const { return m_remaining; }

private:
    float m_remaining;
};

} // namespace Core
