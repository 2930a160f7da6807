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
    // The changed rectangle grows into the frame where it reaches the picture's edge.
    const int left = changed.x == 0 ? -kFrame : changed.x;
    const int top = changed.y == 0 ? -kFrame : changed.y;
    const int right = changed.x + changed.w == picture.w ? picture.w + kFrame : changed.x + changed.w;
    const int bottom = changed.y + changed.h == picture.h ? picture.h + kFrame : changed.y + changed.h;
    const int w = right - left, h = bottom - top;
    std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int row = std::clamp(top + y, 0, picture.h - 1);
        for (int x = 0; x < w; ++x) {
            const int column = std::clamp(left + x, 0, picture.w - 1);
            block[static_cast<std::size_t>(y) * w + x] = pixels[static_cast<std::size_t>(row) * picture.w + column];
        }
    }
    BindTexture(m_texture->Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, picture.x + left, picture.y + top, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    block.data());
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
