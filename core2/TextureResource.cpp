/*
 * Ties a rectangle of a sheet to a textured quad that it draws and hit-tests. The factories differ
 * in where the sheet comes from: the texture cache by path, a new blank one, or another resource.
 * Render picks the texture, has UpdateUV recompute the texture coordinates, places the corners by
 * the world matrix and hands the quad to the engine. An all-zero source rectangle stands for the
 * whole picture until UpdateUV fills in the sheet's size, so sizes and hit tests taken before that
 * work with a zero rectangle.
 */
#include "core2/TextureResource.h"

#include "core2/AddressModes.h"
#include "core2/LoadedSheets.h"
#include "core2/TextureCache.h"
#include "platform/EngineBackends.h"

#include <algorithm>
#include <cmath>

namespace Core {

THolder<CTextureResource> CTextureResource::Create(const std::string& path, const Rect& source, std::int32_t hitMode,
                                                   std::int32_t addressU, std::int32_t addressV)
{
    return Make<CTextureResource>(CTextureCache::Instance().GetTexture(path), source, hitMode, addressU, addressV, 64);
}

THolder<CTextureResource> CTextureResource::CreateBlank(std::int32_t width, std::int32_t height, const Rect& source,
                                                        std::int32_t hitMode)
{
    return Make<CTextureResource>(CTextureCache::Instance().CreateTexture(width, height), source, hitMode, AddressClamp,
                                  AddressClamp, 128);
}

THolder<CTextureResource> CTextureResource::CreateNamedBlank(std::int32_t width, std::int32_t height,
                                                             const Rect& source, const std::string& name,
                                                             std::int32_t hitMode)
{
    return Make<CTextureResource>(CTextureCache::Instance().CreateNamedTexture(width, height, name), source, hitMode,
                                  AddressClamp, AddressClamp, 128);
}

THolder<CTextureResource> CTextureResource::CreateFromSheet(const THolder<CTextureResource>& other, const Rect& source,
                                                            std::int32_t hitMode)
{
    // An empty other gives a resource without a sheet: it draws with texture 0, and HitTestPixel
    // then reports a hit at every point.
    return Make<CTextureResource>(other ? other->m_sheet : THolder<CSheet>(), source, hitMode, AddressClamp,
                                  AddressClamp, 128);
}

CTextureResource::CTextureResource(THolder<CSheet> sheet, const Rect& source, std::int32_t hitMode,
                                   std::int32_t addressU, std::int32_t addressV, std::int32_t alphaThreshold)
    : m_addressU(addressU),
      m_addressV(addressV),
      m_alphaThreshold(alphaThreshold),
      m_hitMode(hitMode),
      m_source(source),
      m_sheet(std::move(sheet))
{}

void CTextureResource::UpdateUV()
{
    const float w = m_sheet ? static_cast<float>(m_sheet->GetWidth()) : 0.0f;
    const float h = m_sheet ? static_cast<float>(m_sheet->GetHeight()) : 0.0f;
    // The filled-in size is stored, so this happens once and HasOwnRect is true from then on. If
    // the sheet's size is still 0 the rectangle stays zero, and the next call tries again.
    if (m_source.left == 0 && m_source.right == 0 && m_source.top == 0 && m_source.bottom == 0) {
        m_source.right = w;
        m_source.bottom = h;
    }
    // A sheet that never loaded has no size; its coordinates are then meaningless but harmless.
    const float iw = w != 0 ? 1.0f / w : 0.0f, ih = h != 0 ? 1.0f / h : 0.0f;
    // Corner order is top-left, top-right, bottom-right, bottom-left, the same as in Render, so
    // each texture corner meets its own vertex. On a sheet 256 wide, a left edge of 64 gives tx =
    // 64 / 256 = 0.25.
    const float u[4] = {m_source.left, m_source.right, m_source.right, m_source.left};
    const float v[4] = {m_source.top, m_source.top, m_source.bottom, m_source.bottom};
    for (int i = 0; i < 4; ++i) {
        m_quad.v[i].tx = u[i] * iw;
        m_quad.v[i].ty = v[i] * ih;
        m_quad.v[i].col = 0xFFFFFFFF;
    }
}

bool CTextureResource::ShowsPixels(std::uint32_t color)
{
    // Every blend pair weighs the quad's colour by its alpha: at zero it changes no pixel.
    return (color >> 24) != 0;
}

bool CTextureResource::HasOwnRect() const
{
    return m_source.left != 0 || m_source.right != 0 || m_source.top != 0 || m_source.bottom != 0;
}

void CTextureResource::Render(const Matrix3x3& world, std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color)
{
    m_quad.tex = 0;
    // Decided before UpdateUV, because that call may fill in a zero rectangle and so change the
    // answer of HasOwnRect.
    if (m_sheet) m_quad.tex = ShowsPixels(color) || !HasOwnRect() ? m_sheet->GetTexture() : m_sheet->GetLoadedTexture();
    UpdateUV();
    m_quad.blendSrc = blendSrc;
    m_quad.blendDst = blendDst;
    // The square has side 1, so the matrix carries the drawn size as well as the place: a scale of
    // 32 spans -16 to 16 around the position.
    static const Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        Vector2 p;
        TransformPoint(p, corners[i], world);
        m_quad.v[i].x = p.x;
        m_quad.v[i].y = p.y;
        m_quad.v[i].z = 0.0f;
        m_quad.v[i].col = color;
    }
    // The address modes are not part of the quad but state shared by all resources, so they are
    // set just before it is sent; otherwise it would draw with those of an earlier quad.
    CAddressModes& modes = CAddressModes::Instance();
    modes.SetAddressU(m_addressU);
    modes.SetAddressV(m_addressV);
    if (EngineInterface* engine = platform::CurrentEngine()) engine->Gfx_RenderQuad(&m_quad);
}

bool CTextureResource::HitTestPixel(const Vector2& point)
{
    // With no sheet there is no alpha to ask, so the whole quad counts as hit.
    if (!m_sheet) return true;
    const std::uint32_t* pixels = m_sheet->LockPixels();
    const int width = m_sheet->GetWidth(), height = m_sheet->GetHeight();
    // Also guarantees that the upper bounds of the clamps below are not negative. A lock that did
    // succeed is given back before leaving.
    if (!pixels || width <= 0 || height <= 0) {
        if (pixels) m_sheet->UnlockPixels();
        return false; // no pixels to read: not hit
    }
    // Scales the relative point to the rectangle and shifts it into the sheet: left 10, right 50
    // and x 0.5 give 40 * 0.5 + 10 = column 30. The clamp keeps the index inside the sheet, not
    // inside the rectangle.
    const int column =
        std::clamp(static_cast<int>(std::fabs(m_source.right - m_source.left) * point.x + m_source.left), 0, width - 1);
    const int row =
        std::clamp(static_cast<int>(std::fabs(m_source.bottom - m_source.top) * point.y + m_source.top), 0, height - 1);
    // Alpha is the top byte, 0 to 255, and is copied out before the unlock ends access to the
    // pixels. With a threshold of 128, alpha 127 misses and 128 hits.
    const std::int32_t alpha = static_cast<std::int32_t>(pixels[static_cast<std::size_t>(row) * width + column] >> 24);
    m_sheet->UnlockPixels();
    return alpha >= m_alphaThreshold;
}

std::int32_t CTextureResource::GetWidth() const
{
    // A mirrored rectangle (right less than left) still gives a positive width, and fractions are
    // cut off: 10 to 42.7 gives 32.
    return static_cast<std::int32_t>(std::fabs(m_source.right - m_source.left));
}

std::int32_t CTextureResource::GetHeight() const
{
    return static_cast<std::int32_t>(std::fabs(m_source.bottom - m_source.top));
}

std::uint32_t* CTextureResource::LockPixels(bool readOnly)
{
    if (!m_sheet) return nullptr;
    const HTEXTURE texture = m_sheet->GetTexture();
    EngineInterface* engine = platform::CurrentEngine();
    if (!engine || !texture) return nullptr;
    // Reported before the pixels are handed out, and for writing only, since a read leaves the
    // sheet as it was.
    if (!readOnly) CLoadedSheets::Instance().Written(*m_sheet);
    return engine->Texture_Lock(texture, readOnly, 0, 0, 0, 0);
}

void CTextureResource::UnlockPixels()
{
    EngineInterface* engine = platform::CurrentEngine();
    // Asks for the loaded texture rather than GetTexture, so with none loaded there is simply
    // nothing to unlock.
    if (engine && m_sheet && m_sheet->GetLoadedTexture()) engine->Texture_Unlock(m_sheet->GetLoadedTexture());
}

THolder<CTextureResource>& MakeTextureResource(THolder<CTextureResource>& out, std::string path, float left, float top,
                                               float right, float bottom, std::int32_t hitMode, std::int32_t addressU,
                                               std::int32_t addressV)
{
    // Rect takes left, right, top, bottom, so the corner-by-corner arguments change order here.
    out = CTextureResource::Create(path, Rect(left, right, top, bottom), hitMode, addressU, addressV);
    return out;
}

} // namespace Core
