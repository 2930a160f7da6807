/*
 * Does its whole work in OnStart and is finished when that returns. Both Create forms move the
 * holders into the new action, which keeps them until it starts.
 */
#include "core2/RemoveComponentAction.h"
#include <utility>

namespace Core {

CRemoveComponentAction::CRemoveComponentAction(THolder<CComponent> component, THolder<CContainer> container,
                                               bool removeComponent)
    : m_component(std::move(component)), m_container(std::move(container)), m_removeComponent(removeComponent)
{}

THolder<CActionBase>& CRemoveComponentAction::Create(THolder<CActionBase>& out, THolder<CComponent> component,
                                                     THolder<CContainer> container, bool removeComponent)
{
    return out = THolder<CActionBase>(
               new CRemoveComponentAction(std::move(component), std::move(container), removeComponent));
}

THolder<CActionBase> CRemoveComponentAction::Create(THolder<CComponent> component, THolder<CContainer> container,
                                                    bool removeComponent)
{
    THolder<CActionBase> out;
    // The inner Create returns a reference to the local out, so the result is copied from it
    // before out is destroyed.
    return Create(out, std::move(component), std::move(container), removeComponent);
}

void CRemoveComponentAction::OnStart()
{
    if (m_container) {
        m_container->RemoveChild(m_component);
        if (m_removeComponent && m_component) m_component->Remove(false);
        // Both holders are dropped at once, so a finished action that lives on does not hold the
        // objects.
        m_component = nullptr;
        m_container = nullptr;
    }
    SetFinished();
}

} // namespace Core
