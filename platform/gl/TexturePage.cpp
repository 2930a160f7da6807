#include "platform/gl/TexturePage.h"

#include "platform/gl/TextureBinding.h"

#include <algorithm>
#include <vector>

namespace platform::gl {

TexturePage::TexturePage(int width, int height)
    : m_width(width),
      m_height(height),
      m_texture(std::make_unique<GlTexture>(width, std::min(height, kGrowth), nullptr, GlTexture::Start::Undefined)),
      m_packer(width, height)
{}

std::optional<PixelBox> TexturePage::Place(int width, int height)
{
    const std::optional<PixelBox> framed = m_packer.Place(width + 2 * kFrame, height + 2 * kFrame);
    if (!framed) return std::nullopt;
    if (!Grow(framed->y + framed->h)) {
        m_packer.Release(*framed);
        return std::nullopt;
    }
    m_usedArea += static_cast<std::int64_t>(framed->w) * framed->h;
    return PixelBox{framed->x + kFrame, framed->y + kFrame, width, height};
}

bool TexturePage::Grow(int rows)
{
    if (rows <= Height()) return true;
    const int steps = (rows + kGrowth - 1) / kGrowth * kGrowth;
    return Resize(m_height - steps < kGrowth ? m_height : steps); // no step of a few rows at the end
}

void TexturePage::Shrink()
{
    const int needed = std::max(kGrowth, (m_packer.UsedRows() + kGrowth - 1) / kGrowth * kGrowth);
    if (needed * 2 <= Height()) Resize(needed);
}

// The new texture takes the rows the two share; rows beyond are written before they are read.
bool TexturePage::Resize(int height)
{
    auto resized = std::make_unique<GlTexture>(m_width, height, nullptr, GlTexture::Start::Undefined);
    if (!resized->Ok()) return false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    BindRead(m_texture->Name());
    BindTexture(resized->Name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, m_width, std::min(height, Height()));
    // An attachment would keep the old texture alive after its name is deleted.
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    Gl().BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    m_texture = std::move(resized);
    return true;
}

void TexturePage::CopyFrom(TexturePage& source, const PixelBox& from, const PixelBox& to)
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    BindRead(source.m_texture->Name());
    BindTexture(m_texture->Name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x - kFrame, to.y - kFrame, from.x - kFrame, from.y - kFrame,
                        from.w + 2 * kFrame, from.h + 2 * kFrame);
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    Gl().BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void TexturePage::BindRead(GLuint texture)
{
    if (!m_readFramebuffer) m_readFramebuffer = std::make_unique<GlFramebufferName>();
    Gl().BindFramebuffer(GL_FRAMEBUFFER, m_readFramebuffer->Get());
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void TexturePage::Release(const PixelBox& picture)
{
    m_packer.Release({picture.x - kFrame, picture.y - kFrame, picture.w + 2 * kFrame, picture.h + 2 * kFrame});
    m_usedArea -= static_cast<std::int64_t>(picture.w + 2 * kFrame) * (picture.h + 2 * kFrame);
}

void TexturePage::Upload(const PixelBox& picture, const std::uint32_t* pixels, const PixelBox& changed)
{
    BindTexture(m_texture->Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The changed rectangle goes straight from the picture's rows: a copy of it with its frame
    // would be held beside the decoded picture while it loads (a megabyte for the largest).
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.w);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, changed.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, changed.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, picture.x + changed.x, picture.y + changed.y, changed.w, changed.h, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The frame next to it, where the changed rectangle reaches the picture's edge: thin strips.
    const int left = changed.x == 0 ? -kFrame : changed.x;
    const int top = changed.y == 0 ? -kFrame : changed.y;
    const int right = changed.x + changed.w == picture.w ? picture.w + kFrame : changed.x + changed.w;
    const int bottom = changed.y + changed.h == picture.h ? picture.h + kFrame : changed.y + changed.h;
    const int inTop = changed.y, inBottom = changed.y + changed.h;
    UploadEdgeCopies(picture, pixels, {left, top, right - left, inTop - top});
    UploadEdgeCopies(picture, pixels, {left, inBottom, right - left, bottom - inBottom});
    UploadEdgeCopies(picture, pixels, {left, inTop, changed.x - left, changed.h});
    UploadEdgeCopies(picture, pixels, {changed.x + changed.w, inTop, right - changed.x - changed.w, changed.h});
}

// A block of picture coordinates reaching beyond its edge, each pixel the nearest of the picture's.
void TexturePage::UploadEdgeCopies(const PixelBox& picture, const std::uint32_t* pixels, const PixelBox& block)
{
    if (block.w <= 0 || block.h <= 0) return;
    std::vector<std::uint32_t> copies(static_cast<std::size_t>(block.w) * block.h);
    for (int y = 0; y < block.h; ++y) {
        const int row = std::clamp(block.y + y, 0, picture.h - 1);
        for (int x = 0; x < block.w; ++x) {
            const int column = std::clamp(block.x + x, 0, picture.w - 1);
            copies[static_cast<std::size_t>(y) * block.w + x] =
                pixels[static_cast<std::size_t>(row) * picture.w + column];
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, picture.x + block.x, picture.y + block.y, block.w, block.h, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, copies.data());
}

void TexturePage::Read(const PixelBox& picture, std::uint32_t* pixels)
{
    // Through a framebuffer: the picture's rows alone, not the whole page.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    BindRead(m_texture->Name());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(picture.x, picture.y, picture.w, picture.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
    Gl().BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace platform::gl
