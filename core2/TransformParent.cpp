/*
 * Keeps a node's local transform and composes its world matrix and alpha from the parent chain on
 * demand. Position goes straight into the local matrix, while angle and scale only set the dirty
 * flag until the matrix is next wanted. An applied change raises the node's counter and puts its
 * parent stamp out of date, so the node and its children recompose at their next query.
 */
#include "core2/TransformParent.h"
#include <cmath>

namespace Core {

void CTransformParent::SetFrameRect(const Rect&) {}

Rect CTransformParent::GetFrameRect() const { return {}; }

void CTransformParent::SetPosition(const Vector2& position) { SetPositionXY(position.x, position.y); }

void CTransformParent::SetPositionXY(float x, float y)
{
    m_local.m20 = x;
    m_local.m21 = y;
    BumpChangeCounter();
}

void CTransformParent::SetX(float x)
{
    m_local.m20 = x;
    BumpChangeCounter();
}

void CTransformParent::SetY(float y)
{
    m_local.m21 = y;
    BumpChangeCounter();
}

void CTransformParent::SetAngle(float radians)
{
    m_angle = radians;
    // The counter is left alone here: the rebuild raises it, and a child finds the pending change
    // through IsParentChainChanged.
    m_dirty = true;
}

void CTransformParent::SetScale(const Vector2& scale) { SetScaleXY(scale.x, scale.y); }

void CTransformParent::SetScaleXY(float sx, float sy)
{
    m_scaleX = sx;
    m_scaleY = sy;
    m_dirty = true;
}

void CTransformParent::SetAlpha(float alpha)
{
    m_alpha = alpha;
    BumpChangeCounter();
}

void CTransformParent::SetTransform(float x, float y, float sx, float sy, float angle, float alpha)
{
    m_local.m20 = x;
    m_local.m21 = y;
    m_scaleX = sx;
    m_scaleY = sy;
    m_angle = angle;
    m_alpha = alpha;
    // The rebuild this causes counts the change, position and alpha included, so no bump is
    // needed.
    m_dirty = true;
}

void CTransformParent::SetTransformV(const Vector2& position, const Vector2& scale, float angle, float alpha)
{
    SetTransform(position.x, position.y, scale.x, scale.y, angle, alpha);
}

void CTransformParent::CopyTransform(THolder<CTransformParent> other)
{
    if (other) CopyTransform(*other);
}

void CTransformParent::CopyTransform(const CTransformParent& other)
{
    m_alpha = other.m_alpha;
    m_local = other.m_local;
    m_angle = other.m_angle;
    m_scaleX = other.m_scaleX;
    m_scaleY = other.m_scaleY;
    BumpChangeCounter();
}

// The parent chain must not form a loop, because the world queries recurse up it.
void CTransformParent::SetParent(THolder<CTransformParent> parent)
{
    m_parent = parent;
    if (m_parent) m_parentStamp = Wrap(std::int64_t{m_parent->m_changeCounter} - 1);
    m_changeCounter = Wrap(std::int64_t{m_changeCounter} + 1);
    m_dirty = true;
}

const Matrix3x3& CTransformParent::GetWorldMatrix()
{
    if (m_parent) {
        UpdateWorldTransform();
        return m_world;
    }
    return GetLocalMatrix();
}

float CTransformParent::GetWorldAlpha()
{
    if (m_parent) {
        UpdateWorldTransform();
        return m_worldAlpha;
    }
    return m_alpha;
}

const Matrix3x3& CTransformParent::GetLocalMatrix()
{
    if (m_dirty) RebuildLocalMatrix();
    return m_local;
}

Vector2 CTransformParent::LocalToWorld(const Vector2& point)
{
    Vector2 out;
    TransformPoint(out, point, GetWorldMatrix());
    return out;
}

Vector2 CTransformParent::WorldToLocal(const Vector2& point)
{
    Matrix3x3 inverse = Matrix3x3::Identity();
    InvertMatrix3x3(inverse, GetWorldMatrix());
    Vector2 out;
    TransformPoint(out, point, inverse);
    return out;
}

std::int32_t CTransformParent::BumpChangeCounter()
{
    // Sets a stamp that forces the next composition: with a parentless parent at counter 5 and
    // stamp 0, its StampOf is 5 while this stores 4.
    if (m_parent) m_parentStamp = Wrap(std::int64_t{m_parent->m_changeCounter} - 1);
    m_changeCounter = Wrap(std::int64_t{m_changeCounter} + 1);
    return m_changeCounter;
}

void CTransformParent::RebuildLocalMatrix()
{
    m_dirty = false;
    BumpChangeCounter();
    // The position cells are left untouched. A quarter turn with scale (2, 3) gives m01 = 2 and
    // m10 = -3, with m00 and m11 about 0.
    const float c = std::cos(m_angle);
    const float s = std::sin(m_angle);
    m_local.m00 = m_scaleX * c;
    m_local.m01 = m_scaleX * s;
    m_local.m10 = -m_scaleY * s;
    m_local.m11 = m_scaleY * c;
}

bool CTransformParent::IsParentChainChanged()
{
    // Remembered first, because the rebuild clears the flag.
    const bool rebuilt = m_dirty;
    if (m_dirty) RebuildLocalMatrix();
    if (!m_parent) return rebuilt;
    // Asking does not renew the stamp, so the answer stays true until this node composes itself
    // again.
    if (m_parent->StampOf() != m_parentStamp) return true;
    return m_parent->IsParentChainChanged() || rebuilt;
}

void CTransformParent::UpdateWorldTransform()
{
    if (m_dirty) RebuildLocalMatrix();
    if (!m_parent) return;
    CTransformParent& p = *m_parent;
    // Both tests are needed: the stamp shows what the parent has already taken in, the walk shows
    // changes above it that it has not composed yet.
    if (p.StampOf() == m_parentStamp && !p.IsParentChainChanged()) return;
    MultiplyAffine(m_world, m_local, p.GetWorldMatrix());
    m_worldAlpha = m_alpha * p.GetWorldAlpha();
    // Read last, since composing the parent may have renewed its own stamp.
    m_parentStamp = p.StampOf();
}

} // namespace Core
