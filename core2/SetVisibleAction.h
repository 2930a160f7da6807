#pragma once
#include "core2/ActionBase.h"
#include "core2/Component.h"

namespace Core {

// Shows or hides a component when started, then lets it go.
class CSetVisibleAction : public CActionBase {
public:
    CSetVisibleAction(THolder<CComponent> component, bool visible);
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, THolder<CComponent> component, bool visible);
    static THolder<CActionBase> Create(THolder<CComponent> component, bool visible);

    void OnStart() override;

private:
    THolder<CComponent> m_component;
    bool m_visible;
};

} // namespace Core
