#pragma once
#include "core2/ActionBase.h"

namespace Core {

// Writes a value through a pointer when started. The owner of the target keeps it alive until the
// action has run.
template <class T>
class CSetValueAction : public CActionBase {
public:
    CSetValueAction(T* target, const T& value) : m_target(target), m_value(value) {}
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, T* target, const T& value)
    {
        return out = THolder<CActionBase>(new CSetValueAction(target, value));
    }
    static THolder<CActionBase> Create(T* target, const T& value)
    {
        return THolder<CActionBase>(new CSetValueAction(target, value));
    }

    void OnStart() override
    {
        if (m_target) *m_target = m_value;
        SetFinished();
    }

private:
    T* m_target;
    T m_value;
};

} // namespace Core
