#pragma once
#include "core2/Holder.h"
#include "core2/Matrix3x3.h"
#include "core2/Rect.h"
#include "core2/RefCount.h"
#include "core2/Vector2.h"
#include <cstdint>

namespace Core {

class CContainer;

// A node of the 2D transform tree. The local transform is position (kept in the local matrix's
// third row), angle, scale and alpha. The world matrix and alpha are composed lazily: change
// counters and parent stamps tell a node whether anything up its chain moved since it last looked,
// so an unchanged tree costs one integer comparison per level and no matrix work.
class CTransformParent : public CRefCount {
public:
    CTransformParent() = default;
    ~CTransformParent() override = default;

    // A sprite reads and sets its source rectangle through these; plain nodes have none.
    virtual void SetFrameRect(const Rect& rect);
    virtual Rect GetFrameRect() const;

    void SetPosition(const Vector2& position);
    void SetPositionXY(float x, float y);
    void SetX(float x);
    void SetY(float y);
    Vector2 GetPosition() const { return {m_local.m20, m_local.m21}; }

    void SetAngle(float radians);
    float GetAngle() const { return m_angle; }
    void SetScale(const Vector2& scale);
    void SetScaleXY(float sx, float sy);
    Vector2 GetScale() const { return {m_scaleX, m_scaleY}; }
    void SetAlpha(float alpha);
    float GetAlpha() const { return m_alpha; }

    void SetTransform(float x, float y, float sx, float sy, float angle, float alpha);
    void SetTransformV(const Vector2& position, const Vector2& scale, float angle, float alpha);
    // Takes the other's local matrix as it stands: a pending angle or scale change of the source is
    // not applied, and this node's own pending flag is kept.
    void CopyTransform(THolder<CTransformParent> other);
    void CopyTransform(const CTransformParent& other);

    void SetParent(THolder<CTransformParent> parent);
    THolder<CTransformParent> GetParent() const { return m_parent; }
    bool HasParent() const { return !m_parent.IsNull(); }

    // Composes up the chain when needed; for a parentless node these are the local values.
    const Matrix3x3& GetWorldMatrix();
    float GetWorldAlpha();
    // The local matrix, rebuilt first when an angle or scale change is pending.
    const Matrix3x3& GetLocalMatrix();

    Vector2 LocalToWorld(const Vector2& point);
    // A world matrix without an inverse maps through identity (the point comes back unchanged).
    Vector2 WorldToLocal(const Vector2& point);

    std::int32_t BumpChangeCounter();
    void RebuildLocalMatrix();
    void UpdateWorldTransform();
    // True when this node or an ancestor changed since its child composed last. A pending angle
    // or scale change rebuilt here counts as a change, so the child recomposes at once.
    bool IsParentChainChanged();

    std::int32_t GetChangeCounter() const { return m_changeCounter; }
    std::int32_t GetParentStamp() const { return m_parentStamp; }
    bool IsDirty() const { return m_dirty; }

private:
    friend class CContainer; // drops children's parent links without counting a change

    // Counters wrap instead of overflowing.
    static std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }
    std::int32_t StampOf() const { return Wrap(std::int64_t{m_parentStamp} + m_changeCounter); }

    float m_angle = 0.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    THolder<CTransformParent> m_parent;
    Matrix3x3 m_local;
    Matrix3x3 m_world;
    float m_alpha = 1.0f;
    float m_worldAlpha = 1.0f;
    std::int32_t m_changeCounter = 0;
    std::int32_t m_parentStamp = 0;
    bool m_dirty = true;
};

} // namespace Core
