#include "platform/gl/TexturePages.h"

#include <algorithm>

namespace platform::gl {

TexturePages::TexturePages()
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    m_enabled = maxSize >= kPageWidth;
}

std::unique_ptr<PagedPicture> TexturePages::Add(int width, int height, const std::uint32_t* pixels, int keptRows)
{
    if (!m_enabled || width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture) return nullptr;
    keptRows = std::clamp(keptRows, 1, height);
    for (const std::unique_ptr<TexturePage>& page : m_pages) {
        if (const std::optional<PixelBox> place = page->Place(width, keptRows))
            return std::make_unique<PagedPicture>(*page, *place, height, pixels);
    }
    auto page = std::make_unique<TexturePage>(kPageWidth, kPageHeight);
    const std::optional<PixelBox> place = page->Ok() ? page->Place(width, keptRows) : std::nullopt;
    if (!place) return nullptr;
    m_pages.push_back(std::move(page));
    return std::make_unique<PagedPicture>(*m_pages.back(), *place, height, pixels);
}

// Pages give back the rows below their last pictures. One empty page stays for the next pictures:
// loading pictures only to free them again (as the particle atlases do at start-up) would
// otherwise make and clear a whole page every time.
void TexturePages::DropEmptyPages()
{
    for (const std::unique_ptr<TexturePage>& page : m_pages)
        page->Shrink();
    bool kept = false;
    std::erase_if(m_pages, [&kept](const std::unique_ptr<TexturePage>& page) {
        if (!page->Empty()) return false;
        if (kept) return true;
        kept = true;
        return false;
    });
}

int TexturePages::IndexOf(const TexturePage& page) const
{
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].get() == &page) return static_cast<int>(i);
    }
    return -1;
}

int TexturePages::Rows() const
{
    int rows = 0;
    for (const std::unique_ptr<TexturePage>& page : m_pages)
        rows += page->Height();
    return rows;
}

void TexturePages::Clear() { m_pages.clear(); }

} // namespace platform::gl
