/*
 * Turns a node's transform into a clip rectangle: Render maps the corners of a unit square to the
 * screen and passes the result to the engine.
 */
#include "core2/ClipRect.h"

#include "core2/Device.h"

#include <utility>

namespace Core {

THolder<CClipRect> CClipRect::Create() { return Make<CClipRect>(); }

// Never hit, so it cannot take a pointer from what it clips.
bool CClipRect::HitTest(const Vector2&) { return false; }

THolder<CComponent> CClipRect::Clone()
{
    THolder<CClipRect> copy = Make<CClipRect>();
    copy->CopyFrom(*this);
    return copy;
}

void CClipRect::CopyFrom(CClipRect& other)
{
    // The scene and parent are not set here; the copy has to be added to a container itself.
    CopyTransform(other);
    SetVisible(other.IsVisible());
    SetLayer(other.GetLayer());
}

void CClipRect::Render()
{
    CDevice& device = CDevice::Instance();
    EngineInterface* engine = device.GetEngine();
    if (!engine) return;
    Vector2 a, b;
    TransformPoint(a, {-0.5f, -0.5f}, GetWorldMatrix());
    TransformPoint(b, {0.5f, 0.5f}, GetWorldMatrix());
    // Rotation or a negative scale can swap the corners; the width and height below must not be
    // negative.
    if (a.x > b.x) std::swap(a.x, b.x);
    if (a.y > b.y) std::swap(a.y, b.y);
    const bool wholeScreen = a.x <= 0 && a.y <= 0 && b.x >= static_cast<float>(device.GetScreenWidth()) &&
                             b.y >= static_cast<float>(device.GetScreenHeight());
    const Vector2 scale = GetScale();
    if (wholeScreen || scale.x == 0 || scale.y == 0) {
        engine->Gfx_SetClipping(0, 0, 0, 0);
        return;
    }
    // The size is cut from the difference, not from the cut edges: 10.6 to 20.4 gives x 10 and
    // width 9.
    engine->Gfx_SetClipping(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
                            static_cast<int>(b.y - a.y));
}

} // namespace Core
