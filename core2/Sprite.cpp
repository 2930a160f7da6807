/*
 * Draws, hit-tests and recolours one rectangle of a texture held in a shared resource. On
 * attaching a resource the sprite records its source rectangle as an origin and a zero-based area,
 * and frame rectangles are then given relative to that origin. The current frame lives in the
 * resource, so sprites that share a resource also share the frame. Without a resource, drawing and
 * frame changes do nothing and hit tests fail.
 */
#include "core2/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Core {

CSprite::CSprite() = default;

CSprite::~CSprite() = default;

THolder<CSprite> CSprite::Create(const THolder<CTextureResource>& resource, std::int32_t blendSrc,
                                 std::int32_t blendDst, std::uint32_t color)
{
    THolder<CSprite> sprite = Make<CSprite>();
    sprite->m_resource = resource;
    sprite->m_blendSrc = blendSrc;
    sprite->m_blendDst = blendDst;
    sprite->m_color = color;
    sprite->ResetFrame();
    return sprite;
}

THolder<CSprite> CSprite::CreateWithBlendType(const THolder<CTextureResource>& resource, std::int32_t blendType,
                                              std::uint32_t color)
{
    // The pair 1, 6 remains in force when blendType is outside 0 to 3, because SetBlendType then
    // changes nothing.
    THolder<CSprite> sprite = Create(resource, 1, 6, color);
    sprite->SetBlendType(blendType);
    return sprite;
}

void CSprite::SetBlendType(std::int32_t type)
{
    static const std::int32_t pairs[4][2] = {{5, 6}, {5, 1}, {1, 6}, {1, 1}};
    if (type < 0 || type > 3) return;
    m_blendSrc = pairs[type][0];
    m_blendDst = pairs[type][1];
}

void CSprite::SetResource(const THolder<CTextureResource>& resource)
{
    // The old resource gets its full area back before it is let go, or its other users would be
    // left with this sprite's last frame. It also matters when the same resource is set again:
    // ResetFrame then records the full area and not the current frame.
    RestoreFrame();
    m_resource = resource;
    ResetFrame();
}

void CSprite::ResetFrame()
{
    if (!m_resource) {
        m_frameArea = {};
        m_frameOrigin = {};
        return;
    }
    m_frameArea = m_resource->GetSourceRect();
    // The origin has to be taken before the edges are shifted by it. A source of left 64, right
    // 128, top 32, bottom 96 gives the origin (64, 32) and an area from 0 to 64 both ways.
    m_frameOrigin = {m_frameArea.left, m_frameArea.top};
    m_frameArea.left -= m_frameOrigin.x;
    m_frameArea.right -= m_frameOrigin.x;
    m_frameArea.top -= m_frameOrigin.y;
    m_frameArea.bottom -= m_frameOrigin.y;
}

void CSprite::RestoreFrame()
{
    if (m_resource) SetFrameRect(m_frameArea);
}

void CSprite::SetFrameRect(const Rect& rect)
{
    if (!m_resource) return;
    // A rectangle that reaches outside the area is refused whole, not clipped, and the previous
    // frame stays. With the origin (64, 32), a frame of 0 to 32 both ways becomes 64 to 96 across
    // and 32 to 64 down.
    if (rect.left < 0 || rect.top < 0 || rect.right > m_frameArea.right || rect.bottom > m_frameArea.bottom) return;
    m_resource->SetSourceRect({rect.left + m_frameOrigin.x, rect.right + m_frameOrigin.x, rect.top + m_frameOrigin.y,
                               rect.bottom + m_frameOrigin.y});
}

Rect CSprite::GetFrameRect() const
{
    if (!m_resource) return {};
    const Rect& source = m_resource->GetSourceRect();
    return {source.left - m_frameOrigin.x, source.right - m_frameOrigin.x, source.top - m_frameOrigin.y,
            source.bottom - m_frameOrigin.y};
}

std::uint32_t CSprite::GetDrawColor()
{
    // Out-of-range alphas are held to the byte's range instead of spilling into the colour.
    const double alpha = std::clamp(static_cast<double>(GetWorldAlpha()) * 255.0, 0.0, 255.0);
    // The alpha byte of m_color is discarded here. A world alpha of 0.5 gives 127.5, cut to 127,
    // so the top byte is 0x7F.
    return (m_color & 0x00FFFFFF) | (static_cast<std::uint32_t>(alpha) << 24);
}

void CSprite::Render()
{
    if (!m_resource) return;
    const std::uint32_t color = GetDrawColor();
    m_resource->Render(GetWorldMatrix(), m_blendSrc, m_blendDst, color);
}

bool CSprite::HitTest(const Vector2& point)
{
    if (!m_resource || m_resource->GetHitMode() == CTextureResource::HitNever) return false;
    Vector2 local;
    if (!ToLocal(point, local) || !InsideUnitSquare(local)) return false;
    if (m_resource->GetHitMode() == CTextureResource::HitBox) return true;
    // Local coordinates have their zero at the quad's centre; adding 0.5 turns them into fractions
    // of the picture counted from its edge.
    return m_resource->HitTestPixel({local.x + 0.5f, local.y + 0.5f});
}

void CSprite::Remove(bool unloadTextures)
{
    // The base removal may drop the last other reference to this sprite; this holder keeps it
    // alive until m_resource has been used below.
    THolder<CDrawableBase> keep = Self();
    CDrawableBase::Remove(unloadTextures);
    if (unloadTextures && m_resource && m_resource->GetSheet()) m_resource->GetSheet()->Free();
}

THolder<CComponent> CSprite::Clone()
{
    THolder<CSprite> copy = Make<CSprite>();
    copy->CopyFrom(*this);
    return copy;
}

void CSprite::CopyFrom(CSprite& other)
{
    // The resource is shared, not duplicated. A fresh copy takes the resource's current rectangle
    // as its full area, and does not take over the other sprite's m_frameArea.
    SetResource(other.m_resource);
    m_blendSrc = other.m_blendSrc;
    m_blendDst = other.m_blendDst;
    CopyTransform(other);
    m_color = other.m_color;
    SetVisible(other.IsVisible());
    SetLayer(other.GetLayer());
    SetName(other.GetName());
}

namespace {

// Greys the pixels of the picture from pixel `first` on (row after row) that lie before `limit`.
void GreyPixels(std::uint32_t* pixels, std::size_t first, std::size_t count, std::size_t limit)
{
    // The block starts at picture index `first`, so pixels[0] is that pixel. With first 100, count
    // 50 and limit 120, only pixels[0] to pixels[19] change.
    const std::size_t end = std::min(first + count, limit);
    for (std::size_t i = first; i < end; ++i) {
        const std::uint32_t p = pixels[i - first];
        const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // The weights add up to 0.99, so white (255) becomes 252. Alpha is kept as it was.
        const std::uint32_t grey =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(0.21 * r + 0.71 * g + 0.07 * b)) & 0xFF;
        pixels[i - first] = (p & 0xFF000000) | (grey << 16) | (grey << 8) | grey;
    }
}

} // namespace

// The rectangle's worth of pixels, counted from the texture's first, never past the texture.
void CSprite::MakeGrayscale()
{
    if (!m_resource) return;
    // Multiplied in 64 bits so that large sizes can't overflow. On a sheet 256 wide, a 64 by 32
    // rectangle gives a limit of 2048, which is the sheet's first 8 rows.
    const std::int64_t area = std::int64_t{m_resource->GetWidth()} * m_resource->GetHeight();
    const std::size_t limit = static_cast<std::size_t>(std::max<std::int64_t>(area, 0));
    // A picture not loaded yet is greyed as it loads: no copy of it is read back from the card.
    const THolder<CSheet>& sheet = m_resource->GetSheet();
    // The filter captures limit by value, so it needs nothing from this call. When LoadFiltered
    // returns false, the pixels are locked and changed in place instead.
    if (sheet && sheet->LoadFiltered([limit](std::uint32_t* pixels, std::size_t first, std::size_t count) {
            GreyPixels(pixels, first, count, limit);
        }))
        return;
    std::uint32_t* pixels = m_resource->LockPixels(false);
    if (!pixels) return;
    const std::size_t texturePixels = static_cast<std::size_t>(sheet->GetWidth()) * sheet->GetHeight();
    GreyPixels(pixels, 0, texturePixels, limit);
    m_resource->UnlockPixels();
}

} // namespace Core
