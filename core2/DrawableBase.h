#pragma once
// A leaf component that draws itself: a unit square (-0.5 .. 0.5) placed by its world transform,
// listed in its scene exactly while it has one and is visible.
#include "core2/Component.h"

namespace Core {

class CDrawableBase : public CComponent {
public:
    CDrawableBase();
    ~CDrawableBase() override;

    bool HitTest(const Vector2& point) override;
    void Remove(bool unloadTextures) override;
    Rect GetBounds() override;
    void ExtendBounds(Rect& rect) override;
    void SetScene(THolder<CScene> scene) override;
    THolder<CScene> GetScene() const override;
    void SetVisible(bool visible) override;
    void SetLayer(std::int32_t layer) override;

protected:
    // The point in the drawable's unit-square coordinates; false when the world matrix has no inverse.
    bool ToLocal(const Vector2& point, Vector2& local);
    static bool InsideUnitSquare(const Vector2& local);
    THolder<CDrawableBase> Self();

private:
    THolder<CScene> m_scene;
};

} // namespace Core
