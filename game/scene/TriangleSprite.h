#pragma once
// A texture on one quad whose third corner swings on a quarter circle towards the first: the
// hint button's recharge wipe. It never takes the mouse. Needs a whole image, not a sheet piece,
// since the quad always spans the full texture.
#include "core2/DrawableBase.h"
#include "core2/TextureResource.h"
#include "platform/EngineInterface.h"
#include <cstdint>

namespace ISpy {

class CTriangleSprite : public Core::CDrawableBase {
public:
    CTriangleSprite();
    ~CTriangleSprite() override;

    bool HitTest(const Core::Vector2& point) override;
    void Render() override;
    Core::THolder<Core::CComponent> Clone() override;

    void SetAngle(float radians) { m_angle = radians; }
    float GetAngle() const { return m_angle; }
    void SetTexture(Core::THolder<Core::CTextureResource> texture);
    // The colour the texture is multiplied by (0xRRGGBB); white draws it as it is.
    void SetTint(std::uint32_t rgb) { m_tint = rgb & 0x00FFFFFFu; }
    std::uint32_t GetTint() const { return m_tint; }
    // The quad of the last Render.
    const EngineQuad& GetQuad() const { return m_quad; }

private:
    void BuildQuad();

    Core::THolder<Core::CTextureResource> m_texture;
    float m_angle = 0.0f;
    std::uint32_t m_tint = 0x00FFFFFFu;
    EngineQuad m_quad;
};

} // namespace ISpy
