#pragma once
// The draw list of one layer of the render device: the drawables visible in it, sorted by layer and,
// among equal layers, in the order they joined. Drawables enter and leave only through their own
// SetScene, SetVisible and SetLayer.
#include "core2/Holder.h"
#include "core2/Rect.h"
#include "core2/RefCount.h"

#include <list>

namespace Core {

class CComponent;

class CScene : public CRefCount {
public:
    using DrawList = std::list<THolder<CComponent>>;

    CScene() = default;
    ~CScene() override;
    static THolder<CScene> Create();

    void Add(const THolder<CComponent>& drawable);
    void Remove(const THolder<CComponent>& drawable);
    void Resort(const THolder<CComponent>& drawable);
    void Render();
    // Detaches every drawable (its scene becomes null, its visible flag stays).
    void Clear();
    // The union of the drawables' bounds; the zero rectangle when empty.
    Rect GetBounds();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    const DrawList& GetDrawables() const { return m_drawables; }

private:
    bool m_enabled = true;
    DrawList m_drawables;
};

} // namespace Core
