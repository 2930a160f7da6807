/*
 * Keeps a drawable's place in its scene in step with its visibility, and answers hit and bounds
 * questions through its world matrix. Joining and leaving the scene's list happens in SetVisible
 * alone, so Remove and SetScene go through it instead of touching the list. Hit tests bring the
 * point back into the unit square, while bounds carry the square's corners out into the world.
 */
#include "core2/DrawableBase.h"

#include "core2/Scene.h"

namespace Core {
namespace {

const Vector2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

} // namespace

CDrawableBase::CDrawableBase() = default;

CDrawableBase::~CDrawableBase() = default;

THolder<CDrawableBase> CDrawableBase::Self()
{
    return GetRefCount() > 0 ? THolder<CDrawableBase>(this) : THolder<CDrawableBase>();
}

bool CDrawableBase::ToLocal(const Vector2& point, Vector2& local)
{
    Matrix3x3 inverse;
    // A zero scale, for one, has no inverse, so such a drawable is not hit.
    if (!InvertMatrix3x3(inverse, GetWorldMatrix())) return false;
    TransformPoint(local, point, inverse);
    return true;
}

bool CDrawableBase::InsideUnitSquare(const Vector2& local)
{
    return local.x >= -0.5f && local.x <= 0.5f && local.y >= -0.5f && local.y <= 0.5f;
}

bool CDrawableBase::HitTest(const Vector2& point)
{
    Vector2 local;
    return ToLocal(point, local) && InsideUnitSquare(local);
}

void CDrawableBase::Remove(bool unloadTextures)
{
    THolder<CDrawableBase> keep = Self();
    CComponent::Remove(unloadTextures);
    // Must come before m_scene is cleared, since SetVisible needs the scene to leave its list.
    SetVisible(false);
    m_scene = nullptr;
}

Rect CDrawableBase::GetBounds()
{
    Rect bounds = Rect::Empty();
    ExtendBounds(bounds);
    return bounds;
}

void CDrawableBase::ExtendBounds(Rect& rect)
{
    const Matrix3x3& world = GetWorldMatrix();
    for (const Vector2& corner : kCorners) {
        Vector2 p;
        TransformPoint(p, corner, world);
        rect.Include(p.x, p.y);
    }
}

THolder<CScene> CDrawableBase::GetScene() const { return m_scene; }

void CDrawableBase::SetScene(THolder<CScene> scene)
{
    THolder<CDrawableBase> keep = Self();
    const bool visible = IsVisible();
    // Hiding first takes a visible drawable off the old scene's list; showing it again below puts
    // it on the new one's.
    SetVisible(false);
    m_scene = scene;
    SetVisible(visible);
}

void CDrawableBase::SetVisible(bool visible)
{
    if (visible == IsVisible()) return;
    CComponent::SetVisible(visible);
    THolder<CScene> scene = GetScene();
    if (!scene) return;
    if (visible)
        scene->Add(Self());
    else
        scene->Remove(Self());
}

void CDrawableBase::SetLayer(std::int32_t layer)
{
    if (layer == GetLayer()) return;
    CComponent::SetLayer(layer);
    THolder<CScene> scene = GetScene();
    if (scene && IsVisible()) scene->Resort(Self());
}

} // namespace Core
