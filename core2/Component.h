#pragma once
#include "core2/Holder.h"
#include "core2/Rect.h"
#include "core2/TransformParent.h"
#include "core2/Vector2.h"
#include <cstdint>
#include <string>

namespace Core {

class CContainer;
class CScene;

// A transform node with a name, a parent container, the scene it draws into, an absolute layer
// and a visibility flag. While it is a child, its layer is its own relative layer plus the
// container's layer. Trees are taken apart with Remove: a child counts its container (as parent
// container and as transform parent) and the container counts the child.
class CComponent : public CTransformParent {
public:
    CComponent();
    ~CComponent() override;
    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;

    virtual bool HitTest(const Vector2& point) = 0;
    // Leaves the parent container. Drawables use the flag to free their textures.
    virtual void Remove(bool unloadTextures);
    virtual Rect GetBounds() = 0;
    virtual void Activate();
    virtual void ExtendBounds(Rect& rect) = 0;
    virtual THolder<CComponent> Clone() = 0;
    // The scene is kept by the classes that know it: a container hands it down, a drawable joins it.
    virtual void SetScene(THolder<CScene> scene) = 0;
    virtual THolder<CScene> GetScene() const = 0;
    virtual void SetVisible(bool visible);
    virtual void SetLayer(std::int32_t layer);
    // Drawing hook: the scene calls it on the drawables it lists. Nothing to draw here.
    virtual void Render();

    bool IsVisible() const { return m_visible; }
    std::int32_t GetLayer() const { return m_layer; }
    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }

    // Bounds measured without parent, angle and position (the scale still counts).
    Rect GetLocalBounds();

protected:
    // A counted holder of this object, or null for an object no holder owns (dropping a holder
    // of such an object would delete it).
    THolder<CComponent> KeepAlive();
    // Takes the child out of this component's children; a plain component has none.
    virtual void RemoveChild(THolder<CComponent> child);

private:
    friend class CContainer;
    friend THolder<CContainer> ParentContainerOf(const CComponent& component);

    std::wstring m_name;
    // The parent container, counted through its component base.
    THolder<CComponent> m_parentContainer;
    std::int32_t m_layer = 0;
    bool m_visible = true;
};

} // namespace Core
