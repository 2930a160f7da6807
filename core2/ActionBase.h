#pragma once
#include "core2/Holder.h"
#include <list>

namespace Core {

// A timed piece of behaviour run by a CActionWorker: started once, updated every pass until it
// declares itself finished, then ended, after which its follow-ups start.
class CActionBase : public CRefCount {
public:
    using List = std::list<THolder<CActionBase>>;

    CActionBase() = default;
    CActionBase(const CActionBase&) = delete;
    CActionBase& operator=(const CActionBase&) = delete;
    ~CActionBase() override { m_followUps.clear(); }

    virtual void OnStart() {}
    virtual void OnEnd() {}
    virtual void OnAbort() {}
    virtual void Update(const float& dt) { (void)dt; }

    // Finishes the action at once and drops the actions chained behind it.
    virtual void Abort()
    {
        m_finished = true;
        OnAbort();
        m_followUps.clear();
    }

    bool IsFinished() const { return m_finished; }
    const List& GetFollowUps() const { return m_followUps; }

    THolder<CActionBase>& AddFollowUp(THolder<CActionBase>& out, THolder<CActionBase> action)
    {
        if (action) m_followUps.push_back(action);
        return out = action;
    }
    THolder<CActionBase> AddFollowUp(THolder<CActionBase> action)
    {
        THolder<CActionBase> out;
        return AddFollowUp(out, std::move(action));
    }

protected:
    void SetFinished(bool finished = true) { m_finished = finished; }

private:
    bool m_finished = false;
    List m_followUps;
};

} // namespace Core
