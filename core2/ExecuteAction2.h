/*
 * Binds a delegate to two values copied at construction and delivers them in a single call on the
 * first update. A1 and A2 default to the stored types and are given separately when the delegate
 * takes, say, const references.
 */
#pragma once
#include "core2/ActionBase.h"
#include "core2/Event.h"

namespace Core {

// Calls its delegate once with both stored values, in order, from its first Update, then finishes.
template <class T1, class T2, class A1 = T1, class A2 = T2>
class CExecuteAction2 : public CActionBase {
public:
    using Delegate = IDelegate2<void, A1, A2>;

    CExecuteAction2(const THolder<Delegate>& d, const T1& v1, const T2& v2) : m_value1(v1), m_value2(v2)
    {
        // The event ignores a null delegate; the update then calls nothing and still finishes.
        m_event.Add(d);
    }
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, const THolder<Delegate>& d, const T1& v1,
                                        const T2& v2)
    {
        return out = THolder<CActionBase>(new CExecuteAction2(d, v1, v2));
    }
    static THolder<CActionBase> Create(const THolder<Delegate>& d, const T1& v1, const T2& v2)
    {
        return THolder<CActionBase>(new CExecuteAction2(d, v1, v2));
    }

    void Update(const float&) override
    {
        if (IsFinished()) return;
        m_event.Invoke(m_value1, m_value2);
        SetFinished();
    }

private:
    T1 m_value1;
    T2 m_value2;
    CEvent<Delegate> m_event;
};

} // namespace Core
