#pragma once
// A drawable that draws one texture rectangle as a quad, tinted by its colour and faded by its
// world alpha. Its size on screen is its world scale.
#include "core2/DrawableBase.h"
#include "core2/TextureResource.h"

#include <cstdint>

namespace Core {

class CSprite : public CDrawableBase {
public:
    CSprite();
    ~CSprite() override;

    static THolder<CSprite> Create(const THolder<CTextureResource>& resource, std::int32_t blendSrc,
                                   std::int32_t blendDst, std::uint32_t color);
    static THolder<CSprite> CreateWithBlendType(const THolder<CTextureResource>& resource, std::int32_t blendType,
                                                std::uint32_t color);

    // Frame rectangle relative to the frame origin; changes the shared resource's rectangle.
    void SetFrameRect(const Rect& rect) override;
    Rect GetFrameRect() const override;
    bool HitTest(const Vector2& point) override;
    void Remove(bool unloadTextures) override;
    THolder<CComponent> Clone() override;
    void Render() override;

    // 0 (5, 6), 1 (5, 1), 2 (1, 6), 3 (1, 1); any other type changes nothing.
    void SetBlendType(std::int32_t type);
    void SetBlendSource(std::int32_t code) { m_blendSrc = code; }
    void SetBlendDest(std::int32_t code) { m_blendDst = code; }
    std::int32_t GetBlendSource() const { return m_blendSrc; }
    std::int32_t GetBlendDest() const { return m_blendDst; }
    void SetColor(std::uint32_t color) { m_color = color; }
    std::uint32_t GetColor() const { return m_color; }

    void SetResource(const THolder<CTextureResource>& resource);
    const THolder<CTextureResource>& GetResource() const { return m_resource; }
    void ResetFrame();
    void RestoreFrame();
    void CopyFrom(CSprite& other);
    // Turns the texture's pixels grey, once and for good.
    void MakeGrayscale();

    const Rect& GetFrameArea() const { return m_frameArea; }
    const Vector2& GetFrameOrigin() const { return m_frameOrigin; }
    // The colour the next draw uses: the alpha byte from the world alpha.
    std::uint32_t GetDrawColor();

private:
    THolder<CTextureResource> m_resource;
    std::int32_t m_blendSrc = 1;
    std::int32_t m_blendDst = 6;
    std::uint32_t m_color = 0xFFFFFFFF;
    Rect m_frameArea;
    Vector2 m_frameOrigin;
};

} // namespace Core
