/*
 * Applies one visibility change in OnStart and finishes in the same call, also when the component
 * is null.
 */
#include "core2/SetVisibleAction.h"
#include <utility>

namespace Core {

CSetVisibleAction::CSetVisibleAction(THolder<CComponent> component, bool visible)
    : m_component(std::move(component)), m_visible(visible)
{}

THolder<CActionBase>& CSetVisibleAction::Create(THolder<CActionBase>& out, THolder<CComponent> component, bool visible)
{
    return out = THolder<CActionBase>(new CSetVisibleAction(std::move(component), visible));
}

THolder<CActionBase> CSetVisibleAction::Create(THolder<CComponent> component, bool visible)
{
    THolder<CActionBase> out;
    return Create(out, std::move(component), visible);
}

void CSetVisibleAction::OnStart()
{
    if (m_component) m_component->SetVisible(m_visible);
    // Dropped here and not in the destructor, so a finished action does not hold on to the
    // component.
    m_component = nullptr;
    SetFinished();
}

} // namespace Core
