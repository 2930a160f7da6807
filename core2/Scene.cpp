#include "core2/Scene.h"

#include "core2/Component.h"

#include <vector>

namespace Core {

CScene::~CScene() = default;

THolder<CScene> CScene::Create() { return Make<CScene>(); }

void CScene::Add(const THolder<CComponent>& drawable)
{
    if (!drawable) return;
    const std::int32_t layer = drawable->GetLayer();
    if (!m_drawables.empty() && layer >= m_drawables.back()->GetLayer()) {
        m_drawables.push_back(drawable);
        return;
    }
    auto it = m_drawables.begin();
    while (it != m_drawables.end() && (*it)->GetLayer() <= layer)
        ++it;
    m_drawables.insert(it, drawable);
}

void CScene::Remove(const THolder<CComponent>& drawable)
{
    // Released after the list is consistent again: dropping the last holder may destroy it.
    DrawList removed;
    for (auto it = m_drawables.begin(); it != m_drawables.end();) {
        auto next = std::next(it);
        if (it->Get() == drawable.Get()) removed.splice(removed.end(), m_drawables, it);
        it = next;
    }
}

void CScene::Resort(const THolder<CComponent>& drawable)
{
    Remove(drawable);
    Add(drawable);
}

void CScene::Render()
{
    for (auto it = m_drawables.begin(); it != m_drawables.end();) {
        CComponent* drawable = it->Get();
        ++it; // a drawable that leaves during its own Render does not break the walk
        drawable->Render();
    }
}

void CScene::Clear()
{
    // The members' holders may be the last ones of this scene.
    THolder<CScene> keep = GetRefCount() > 0 ? THolder<CScene>(this) : THolder<CScene>();
    std::vector<THolder<CComponent>> members(m_drawables.begin(), m_drawables.end());
    for (const THolder<CComponent>& drawable : members)
        drawable->SetScene(nullptr);
    m_drawables.clear();
}

Rect CScene::GetBounds()
{
    if (m_drawables.empty()) return {};
    Rect bounds = Rect::Empty();
    for (const THolder<CComponent>& drawable : m_drawables)
        drawable->ExtendBounds(bounds);
    return bounds;
}

} // namespace Core
