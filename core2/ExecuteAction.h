/*
 * Holds one delegate in an event, which ignores a null one, so an action made without a delegate
 * just finishes on its first update.
 */
#pragma once
#include "core2/ActionBase.h"
#include "core2/Event.h"

namespace Core {

// Calls its delegate once, from its first Update, then finishes.
class CExecuteAction : public CActionBase {
public:
    using Delegate = IDelegate0<void>;

    explicit CExecuteAction(const THolder<Delegate>& d) { m_event.Add(d); }
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, const THolder<Delegate>& d)
    {
        return out = THolder<CActionBase>(new CExecuteAction(d));
    }
    static THolder<CActionBase> Create(const THolder<Delegate>& d)
    {
        return THolder<CActionBase>(new CExecuteAction(d));
    }

    void Update(const float&) override
    {
        if (IsFinished()) return;
        m_event.Invoke();
        // Set after the call, so the delegate runs while the action is still unfinished.
        SetFinished();
    }

private:
    CEvent<Delegate> m_event;
};

} // namespace Core
