#pragma once
#include "core2/ActionBase.h"
#include "core2/Event.h"

namespace Core {

// Calls its delegate once with the stored value, from its first Update, then finishes.
// The delegate takes the value as declared by A1 (by value or by const reference).
template <class T, class A1 = T>
class CExecuteAction1 : public CActionBase {
public:
    using Delegate = IDelegate1<void, A1>;

    CExecuteAction1(const THolder<Delegate>& d, const T& value) : m_value(value) { m_event.Add(d); }
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, const THolder<Delegate>& d, const T& value)
    {
        return out = THolder<CActionBase>(new CExecuteAction1(d, value));
    }
    static THolder<CActionBase> Create(const THolder<Delegate>& d, const T& value)
    {
        return THolder<CActionBase>(new CExecuteAction1(d, value));
    }

    void Update(const float&) override
    {
        if (IsFinished()) return;
        m_event.Invoke(m_value);
        SetFinished();
    }

private:
    T m_value;
    CEvent<Delegate> m_event;
};

} // namespace Core
