#pragma once
#include "core2/ActionBase.h"
#include "core2/Container.h"

namespace Core {

// Takes a component out of its container when started; with the flag set the component also
// leaves its tree (Remove(false)). With a null container it only finishes.
class CRemoveComponentAction : public CActionBase {
public:
    CRemoveComponentAction(THolder<CComponent> component, THolder<CContainer> container, bool removeComponent);
    static THolder<CActionBase>& Create(THolder<CActionBase>& out, THolder<CComponent> component,
                                        THolder<CContainer> container, bool removeComponent);
    static THolder<CActionBase> Create(THolder<CComponent> component, THolder<CContainer> container,
                                       bool removeComponent);

    void OnStart() override;

private:
    THolder<CComponent> m_component;
    THolder<CContainer> m_container;
    bool m_removeComponent;
};

} // namespace Core
