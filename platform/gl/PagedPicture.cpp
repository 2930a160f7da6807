#include "platform/gl/PagedPicture.h"

#include <algorithm>

namespace platform::gl {
namespace {

// Fewer rows left out than this are not worth the picture's drawing from a copy where a quad reaches them.
constexpr int kLeastRowsLeftOut = 16;

bool RowHolds(const std::uint32_t* row, int width, std::uint32_t pixel)
{
    return std::all_of(row, row + width, [pixel](std::uint32_t p) { return p == pixel; });
}

} // namespace

PagedPicture::PagedPicture(TexturePage& page, const PixelBox& place, int height, const std::uint32_t* pixels)
    : EngineTexture(place.w, height), m_page(&page), m_place(place)
{
    if (pixels) m_below = pixels[static_cast<std::size_t>(place.h - 1) * place.w];
    m_page->Upload(m_place, pixels, {0, 0, place.w, place.h});
    NotePixels(pixels);
}

PagedPicture::~PagedPicture()
{
    if (m_inPage) m_page->Release(m_place);
}

int PagedPicture::KeptRows(int width, int height, const std::uint32_t* pixels)
{
    const auto row = [&](int y) { return pixels + static_cast<std::size_t>(y) * width; };
    const std::uint32_t below = row(height - 1)[0];
    int kept = height;
    while (kept > 1 && RowHolds(row(kept - 1), width, below))
        --kept;
    kept = std::min(height, kept + 1); // one row of the fill stays, for the edge
    return height - kept >= kLeastRowsLeftOut ? kept : height;
}

GlTexture* PagedPicture::DrawSource(int addressU, int addressV, const EngineQuad& quad, UvMap& map)
{
    if (m_inPage && addressU == AddressClamp && addressV == AddressClamp && OnRows(quad, m_place.h)) {
        const float width = static_cast<float>(m_page->Width()), height = static_cast<float>(m_page->Height());
        map = {static_cast<float>(Width()) / width, static_cast<float>(m_place.x) / width,
               static_cast<float>(Height()) / height, static_cast<float>(m_place.y) / height};
        return &m_page->Texture();
    }
    if (!m_copy) m_copy = std::make_unique<GlTexture>(Width(), Height(), Pixels());
    map = UvMap{};
    return m_copy->Ok() ? m_copy.get() : nullptr;
}

// A sprite drawn whole reaches the rows left out: the picture then takes them in a page, so that
// it keeps batching with its neighbours rather than drawing from a copy of its own.
PagedPicture* PagedPicture::ReachedBelowRowsKept(int addressU, int addressV, const EngineQuad& quad)
{
    const bool reaches = m_inPage && m_place.h < Height() && addressU == AddressClamp && addressV == AddressClamp &&
                         !OnRows(quad, m_place.h) && OnRows(quad, Height());
    return reaches ? this : nullptr;
}

void PagedPicture::TakeAllRows(TexturePage& page, const PixelBox& place)
{
    const bool hadCopy = CpuBytes() > 0;
    const std::uint32_t* pixels = Pixels(); // the rows left out filled in
    page.Upload(place, pixels, {0, 0, Width(), Height()});
    m_page->Release(m_place);
    m_page = &page;
    m_place = place;
    m_copy.reset();
    if (!hadCopy) DropCpuCopy();
}

std::uint64_t PagedPicture::CardBytes() const
{
    return m_copy ? static_cast<std::uint64_t>(Width()) * Height() * 4 : 0;
}

// Filtering reaches half a pixel beyond the coordinates; the frame covers that up to one pixel
// off the rows in the page, where a texture of its own would clamp to the same edge pixels or
// read the same fill below.
bool PagedPicture::OnRows(const EngineQuad& quad, int rows) const
{
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    const float kept = static_cast<float>(rows);
    for (const EngineVertex& v : quad.v) {
        const float x = v.tx * w, y = v.ty * h;
        if (!(x >= -1.0f && x <= w + 1.0f && y >= -1.0f && y <= kept + 1.0f)) return false;
    }
    return true;
}

void PagedPicture::ReadBack(std::uint32_t* pixels)
{
    if (!m_inPage) {
        const std::uint32_t* own = m_copy->Lock(true, 0, 0, 0, 0);
        if (own) std::copy(own, own + static_cast<std::size_t>(Width()) * Height(), pixels);
        m_copy->Unlock();
        return;
    }
    m_page->Read(m_place, pixels);
    std::fill(pixels + static_cast<std::size_t>(m_place.h) * Width(),
              pixels + static_cast<std::size_t>(Height()) * Width(), m_below);
}

void PagedPicture::Upload(const std::uint32_t* pixels, const PixelBox& rect)
{
    if (m_inPage && rect.y + rect.h > m_place.h) {
        for (int y = std::max(rect.y, m_place.h); y < rect.y + rect.h; ++y) {
            if (!RowHolds(pixels + static_cast<std::size_t>(y) * Width(), Width(), m_below)) {
                LeavePage(pixels);
                return;
            }
        }
    }
    if (!m_inPage) {
        m_copy = std::make_unique<GlTexture>(Width(), Height(), pixels);
        return;
    }
    const int top = std::min(rect.y, m_place.h), bottom = std::min(rect.y + rect.h, m_place.h);
    if (bottom > top) m_page->Upload(m_place, pixels, {rect.x, top, rect.w, bottom - top});
    m_copy.reset(); // made again from the new pixels when next needed
}

void PagedPicture::MoveTo(TexturePage& page, const PixelBox& place)
{
    page.CopyFrom(*m_page, m_place, place);
    m_page->Release(m_place);
    m_page = &page;
    m_place = place;
}

void PagedPicture::LeavePage(const std::uint32_t* pixels)
{
    m_page->Release(m_place);
    m_inPage = false;
    m_copy = std::make_unique<GlTexture>(Width(), Height(), pixels);
}

} // namespace platform::gl
