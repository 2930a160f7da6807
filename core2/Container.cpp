/*
 * Keeps the child list and the links that tie each child back to its container in step. AddChild
 * and RemoveChild are a pair: one sets the parent links, the scene and the container's share of
 * the layer, the other undoes them. Scene, visibility and layer changes then run down the tree
 * through the children's own overrides, while bounds and hit tests gather answers from them.
 * Remove takes the whole subtree apart, and ends a stepwise build that is still under way.
 */
#include "core2/Container.h"
#include "core2/Scene.h"
#include <algorithm>

namespace Core {

CContainer::CContainer() = default;

CContainer::~CContainer() = default;

THolder<CContainer>& CContainer::Create(THolder<CContainer>& out) { return MakeInto(out); }

THolder<CContainer> CContainer::Create() { return Make<CContainer>(); }

void CContainer::AddChild(THolder<CComponent> child)
{
    if (!child) return;
    if (child->m_parentContainer.Get() == this) {
        // Already ours: only the drawing and hit-test order changes.
        auto it = std::find(m_children.begin(), m_children.end(), child);
        if (it != m_children.end()) {
            // Moves the child to the end and keeps the order of the rest: with a, b, c, moving a
            // gives b, c, a.
            std::rotate(it, it + 1, m_children.end());
            return;
        }
        // Linked but not listed: start again from a clean state.
        RemoveChild(child);
    }
    m_children.push_back(child);
    if (child->m_parentContainer) {
        // The old container takes its own layer off before this one adds its layer below. A child
        // at 12 in a container at 10 drops to 2, then becomes 32 in a container at 30.
        THolder<CComponent> previous = child->m_parentContainer;
        previous->RemoveChild(child);
    }
    child->m_parentContainer = THolder<CContainer>(this);
    child->SetLayer(child->GetLayer() + GetLayer());
    child->SetParent(THolder<CTransformParent>(this));
    child->SetScene(GetScene());
}

void CContainer::RemoveChild(THolder<CComponent> child)
{
    // The links and layer below are undone even if the list held no such child; AddChild relies on
    // this for a child that is linked but not listed.
    std::erase(m_children, child);
    if (!child) return;
    child->m_parentContainer = nullptr;
    child->SetParent(nullptr);
    child->SetScene(nullptr);
    child->SetLayer(child->GetLayer() - GetLayer());
}

void CContainer::Remove(bool unloadTextures)
{
    // Holds this container until the method ends, since taking it apart could release the last
    // other reference.
    THolder<CComponent> keep = KeepAlive();
    // A piece built after this would count this container as its parent again, and nothing would
    // take the two apart any more: they would hold each other for ever.
    if (m_buildStepCount > 0 && !IsBuildReady()) m_buildDropped = true;
    const bool flag = m_forceRemove ? true : unloadTextures;
    CComponent::Remove(flag);
    // Done while the children are still listed, so that the null scene reaches them too.
    SetScene(nullptr);
    // Taken out first so that nothing a child does during its Remove walks this list.
    ChildList children;
    children.swap(m_children);
    for (const auto& child : children) {
        // Both links are cut before the child's own Remove, so it no longer finds this container
        // as a parent.
        child->m_parent = nullptr;
        child->m_parentContainer = nullptr;
        child->Remove(flag);
    }
    m_parent = nullptr;
    children.clear();
}

THolder<CScene> CContainer::GetScene() const { return m_scene; }

void CContainer::SetScene(THolder<CScene> scene)
{
    m_scene = scene;
    // Walking by index with a held child stays valid if the call changes the list; an iterator
    // might not.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        THolder<CComponent> child = m_children[i];
        child->SetScene(scene);
    }
}

void CContainer::SetVisible(bool visible)
{
    CComponent::SetVisible(visible);
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        THolder<CComponent> child = m_children[i];
        child->SetVisible(visible);
    }
}

void CContainer::SetLayer(std::int32_t layer)
{
    // Read before the change, because children store absolute layers and move by the difference:
    // from 10 to 30, a child at 12 goes to 32.
    const std::int32_t old = GetLayer();
    CComponent::SetLayer(layer);
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        THolder<CComponent> child = m_children[i];
        child->SetLayer(layer + child->GetLayer() - old);
    }
}

Rect CContainer::GetBounds()
{
    Rect bounds = Rect::Empty();
    if (m_children.empty()) {
        // Without children the result is a rectangle of no size at the container's own position.
        const Vector2 p = GetPosition();
        return {p.x, p.x, p.y, p.y};
    }
    ExtendBounds(bounds);
    return bounds;
}

void CContainer::ExtendBounds(Rect& rect)
{
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        THolder<CComponent> child = m_children[i];
        child->ExtendBounds(rect);
    }
}

bool CContainer::HitTest(const Vector2& point)
{
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        THolder<CComponent> child = m_children[i];
        if (child->HitTest(point)) return true;
    }
    return false;
}

THolder<CComponent> CContainer::Clone()
{
    THolder<CContainer> copy = Create();
    copy->CopyChildrenFrom(*this);
    copy->CopyTransform(*this);
    return copy;
}

void CContainer::CopyChildrenFrom(THolder<CContainer> source)
{
    if (source) CopyChildrenFrom(*source);
}

void CContainer::CopyChildrenFrom(const CContainer& source)
{
    m_assetName = source.m_assetName;
    SetName(source.GetName());
    // Copying from itself would otherwise empty the very list it is about to read.
    if (&source == this) return;
    ChildList old;
    old.swap(m_children);
    for (const auto& child : old) {
        child->m_parentContainer = nullptr;
        // A removed child must not keep counting this container as its transform parent.
        child->m_parent = nullptr;
        child->Remove(false);
    }
    old.clear();
    const ChildList sourceChildren = source.m_children;
    for (const auto& child : sourceChildren) {
        THolder<CComponent> copy = child->Clone();
        if (copy) AddChild(copy);
    }
}

THolder<CContainer> ParentContainerOf(const CComponent& component)
{
    // The cast is unchecked; it holds because AddChild stores a CContainer in this field.
    return StaticCast<CContainer>(component.m_parentContainer);
}

THolder<CComponent> CContainer::FindChild(const std::wstring& name) const
{
    for (const auto& child : m_children)
        if (child->GetName() == name) return child;
    return nullptr;
}

void CContainer::Build(bool) {}

std::int32_t CContainer::GetRemainingBuildSteps() const
{
    if (m_buildDropped) return 0;
    // The current step still counts as remaining: for three steps the results run 3, 3, 2, 1 as
    // the step goes from -1 to 2.
    return m_buildStepCount - std::max(m_currentBuildStep, 0);
}

void CContainer::BuildNextStep()
{
    if (m_buildDropped) return;
    ++m_currentBuildStep;
    Build(true);
}

// Steps count from 0, so three steps are ready at step 2. With no steps set, the initial -1 is
// already ready.
bool CContainer::IsBuildReady() const { return m_currentBuildStep >= m_buildStepCount - 1; }

} // namespace Core
