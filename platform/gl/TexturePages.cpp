#include "platform/gl/TexturePages.h"

#include <algorithm>

namespace platform::gl {

TexturePages::TexturePages()
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    m_enabled = maxSize >= kPageSize;
}

std::unique_ptr<PagedPicture> TexturePages::Add(int width, int height, const std::uint32_t* pixels)
{
    if (!m_enabled || width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture)
        return nullptr;
    for (const std::unique_ptr<TexturePage>& page : m_pages) {
        if (const std::optional<PixelBox> place = page->Place(width, height))
            return std::make_unique<PagedPicture>(*page, *place, pixels);
    }
    auto page = std::make_unique<TexturePage>(kPageSize);
    const std::optional<PixelBox> place = page->Ok() ? page->Place(width, height) : std::nullopt;
    if (!place)
        return nullptr;
    m_pages.push_back(std::move(page));
    return std::make_unique<PagedPicture>(*m_pages.back(), *place, pixels);
}

void TexturePages::DropEmptyPages()
{
    std::erase_if(m_pages, [](const std::unique_ptr<TexturePage>& page) { return page->Empty(); });
}

} // namespace platform::gl
