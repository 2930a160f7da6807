#pragma once
// Draws nothing: sets the engine's clip rectangle to its world square for the drawables that follow
// it in its scene.
#include "core2/DrawableBase.h"

namespace Core {

class CClipRect : public CDrawableBase {
public:
    static THolder<CClipRect> Create();

    bool HitTest(const Vector2& point) override;
    THolder<CComponent> Clone() override;
    void Render() override;
    void CopyFrom(CClipRect& other);
};

} // namespace Core
