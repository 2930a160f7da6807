/*
 * Holds the shared defaults of scene tree nodes, mostly plain setters and empty hooks. Remove and
 * GetLocalBounds change the node's links to its parents, so both first take a counted holder of
 * the node.
 */
#include "core2/Component.h"

namespace Core {

CComponent::CComponent() = default;

CComponent::~CComponent() = default;

void CComponent::Remove(bool)
{
    if (m_parentContainer) {
        THolder<CComponent> self = KeepAlive();
        // A second holder, so the container outlives the call even if RemoveChild clears
        // m_parentContainer.
        THolder<CComponent> container = m_parentContainer;
        if (self) container->RemoveChild(self);
    }
    m_parentContainer = nullptr;
}

void CComponent::Activate() {}

void CComponent::SetVisible(bool visible) { m_visible = visible; }

void CComponent::SetLayer(std::int32_t layer) { m_layer = layer; }

void CComponent::Render() {}

void CComponent::RemoveChild(THolder<CComponent>) {}

Rect CComponent::GetLocalBounds()
{
    THolder<CComponent> keep = KeepAlive();
    THolder<CTransformParent> parent = GetParent();
    // Measures by really changing the node: parent, angle and position are reset, GetBounds runs,
    // then the three are put back.
    SetParent(nullptr);
    const float angle = GetAngle();
    const Vector2 position = GetPosition();
    SetAngle(0.0f);
    SetPositionXY(0.0f, 0.0f);
    const Rect bounds = GetBounds();
    SetAngle(angle);
    SetPosition(position);
    SetParent(parent);
    return bounds;
}

THolder<CComponent> CComponent::KeepAlive()
{
    if (GetRefCount() > 0) return THolder<CComponent>(this);
    return nullptr;
}

} // namespace Core
