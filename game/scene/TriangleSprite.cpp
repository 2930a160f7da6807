/*
 * Draws a texture on a quad whose third corner can be swung in to cut part of the picture away.
 * SetTexture sizes the sprite, the angle and tint setters only store values, and Render works out
 * the vertices anew on each call, so a change shows at the next Render.
 */
#include "game/scene/TriangleSprite.h"

#include "core2/Device.h"

#include <cmath>

namespace ISpy {

namespace {
struct Corner {
    float u;
    float v;
};
} // namespace

CTriangleSprite::CTriangleSprite()
{
    for (auto& vertex : m_quad.v) {
        vertex.z = 0.0f;
        vertex.col = 0xFFFFFFFFu;
    }
}

CTriangleSprite::~CTriangleSprite() = default;

bool CTriangleSprite::HitTest(const Core::Vector2&) { return false; }

Core::THolder<Core::CComponent> CTriangleSprite::Clone()
{
    Core::THolder<CTriangleSprite> copy = Core::Make<CTriangleSprite>();
    copy->CopyTransform(*this);
    copy->SetTexture(m_texture);
    copy->SetAngle(m_angle);
    copy->SetTint(m_tint);
    return copy;
}

void CTriangleSprite::SetTexture(Core::THolder<Core::CTextureResource> texture)
{
    m_texture = std::move(texture);
    if (!m_texture) return;
    const Core::Rect rect = m_texture->GetSourceRect();
    // The corners are laid out in a unit square, so the scale is the picture's size; a mirrored
    // source rectangle can have a negative width or height.
    SetScaleXY(std::fabs(rect.Width()), std::fabs(rect.Height()));
    m_quad.tex = m_texture->GetSheet() ? m_texture->GetSheet()->GetTexture() : 0;
}

void CTriangleSprite::BuildQuad()
{
    const Core::Matrix3x3& m = HasParent() ? GetWorldMatrix() : GetLocalMatrix();
    const float alpha = HasParent() ? GetWorldAlpha() : GetAlpha();
    const auto alphaByte = static_cast<std::uint32_t>(alpha * 255.0f) & 0xFFu;
    // The third corner runs round the bottom left one at radius 1: angle 0 gives (1, 1), the whole
    // picture; pi/4 gives about (0.71, 0.29), on the diagonal, leaving the upper left half; pi/2
    // gives (0, 0).
    const Corner corners[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {std::cos(m_angle), 1.0f - std::sin(m_angle)}, {0.0f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i].u - 0.5f;
        const float y = corners[i].v - 0.5f;
        EngineVertex& vertex = m_quad.v[i];
        vertex.x = x * m.m00 + y * m.m10 + m.m20;
        vertex.y = x * m.m01 + y * m.m11 + m.m21;
        vertex.z = 0.0f;
        vertex.col = (alphaByte << 24) | m_tint;
        vertex.tx = corners[i].u;
        vertex.ty = corners[i].v;
    }
}

void CTriangleSprite::Render()
{
    BuildQuad();
    if (m_quad.tex == 0) return;
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    if (engine) engine->Gfx_RenderQuad(&m_quad);
}

} // namespace ISpy
