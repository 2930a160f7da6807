#include "platform/gl/PagedPicture.h"

namespace platform::gl {

PagedPicture::PagedPicture(TexturePage& page, const PixelBox& place, const std::uint32_t* pixels)
    : EngineTexture(place.w, place.h), m_page(page), m_place(place)
{
    m_page.Upload(m_place, pixels, {0, 0, place.w, place.h});
    NotePixels(pixels);
}

PagedPicture::~PagedPicture() { m_page.Release(m_place); }

GlTexture* PagedPicture::DrawSource(int addressU, int addressV, const EngineQuad& quad, UvMap& map)
{
    if (addressU == AddressClamp && addressV == AddressClamp && OnPicture(quad)) {
        const float width = static_cast<float>(m_page.Width()), height = static_cast<float>(m_page.Height());
        map = {static_cast<float>(m_place.w) / width, static_cast<float>(m_place.x) / width,
               static_cast<float>(m_place.h) / height, static_cast<float>(m_place.y) / height};
        return &m_page.Texture();
    }
    if (!m_copy) m_copy = std::make_unique<GlTexture>(Width(), Height(), Pixels());
    map = UvMap{};
    return m_copy->Ok() ? m_copy.get() : nullptr;
}

// Filtering reaches half a pixel beyond the coordinates; the frame covers that up to one pixel
// off the picture, where a texture of its own would clamp to the same edge pixels.
bool PagedPicture::OnPicture(const EngineQuad& quad) const
{
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    for (const EngineVertex& v : quad.v) {
        const float x = v.tx * w, y = v.ty * h;
        if (!(x >= -1.0f && x <= w + 1.0f && y >= -1.0f && y <= h + 1.0f)) return false;
    }
    return true;
}

void PagedPicture::ReadBack(std::uint32_t* pixels) { m_page.Read(m_place, pixels); }

void PagedPicture::Upload(const std::uint32_t* pixels, const PixelBox& rect)
{
    m_page.Upload(m_place, pixels, rect);
    m_copy.reset(); // made again from the new pixels when next needed
}

} // namespace platform::gl
