#include "platform/gl/GlTexture.h"

#include "platform/EngineInterface.h"

namespace platform::gl {
namespace {

// Engine pixels are 0xAARRGGBB words: B, G, R, A bytes in memory on this little-endian platform.
constexpr GLenum kFormat = GL_BGRA;
constexpr GLenum kType = GL_UNSIGNED_INT_8_8_8_8_REV;

GLint WrapMode(int address)
{
    switch (address) {
    case AddressWrap:
        return GL_REPEAT;
    case AddressMirror:
        return GL_MIRRORED_REPEAT;
    case AddressBorder:
        return GL_CLAMP_TO_BORDER;
    default:
        return GL_CLAMP_TO_EDGE;
    }
}

} // namespace

GlTexture::GlTexture(int width, int height, const std::uint32_t* pixels) : m_width(width), m_height(height)
{
    if (width <= 0 || height <= 0 || !m_name.Get())
        return;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize)
        return;
    std::vector<std::uint32_t> zeros;
    if (!pixels) {
        zeros.assign(static_cast<std::size_t>(width) * height, 0u);
        pixels = zeros.data();
    }
    while (glGetError() != GL_NO_ERROR) {
        // errors of earlier calls must not be taken for this texture's
    }
    glBindTexture(GL_TEXTURE_2D, m_name.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLfloat transparent[4] = {0, 0, 0, 0};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, transparent);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, kFormat, kType, pixels);
    m_ok = glGetError() == GL_NO_ERROR;
    Bind(AddressClamp, AddressClamp);
}

void GlTexture::Bind(int addressU, int addressV)
{
    glBindTexture(GL_TEXTURE_2D, m_name.Get());
    if (addressU != m_addressU) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(addressU));
        m_addressU = addressU;
    }
    if (addressV != m_addressV) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(addressV));
        m_addressV = addressV;
    }
}

std::uint32_t* GlTexture::Lock(bool readOnly, int left, int top, int width, int height)
{
    if (!m_ok)
        return nullptr;
    if (width <= 0 || height <= 0) {
        left = top = 0;
        width = m_width;
        height = m_height;
    }
    if (left < 0 || top < 0 || left + width > m_width || top + height > m_height)
        return nullptr;
    if (m_locked) {
        // A second lock before the unlock: one unlock ends both, uploading all that either may write.
        if (left != m_lockLeft || top != m_lockTop || width != m_lockWidth || height != m_lockHeight) {
            m_lockLeft = m_lockTop = 0;
            m_lockWidth = m_width;
            m_lockHeight = m_height;
        }
        m_lockReadOnly = m_lockReadOnly && readOnly;
        return m_cpu.data() + static_cast<std::size_t>(top) * m_width + left;
    }
    if (!m_cpuValid)
        ReadBack();
    m_locked = true;
    m_lockReadOnly = readOnly;
    m_lockLeft = left;
    m_lockTop = top;
    m_lockWidth = width;
    m_lockHeight = height;
    return m_cpu.data() + static_cast<std::size_t>(top) * m_width + left;
}

void GlTexture::Unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    if (m_lockReadOnly)
        return;
    glBindTexture(GL_TEXTURE_2D, m_name.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, m_width);
    const std::uint32_t* first = m_cpu.data() + static_cast<std::size_t>(m_lockTop) * m_width + m_lockLeft;
    glTexSubImage2D(GL_TEXTURE_2D, 0, m_lockLeft, m_lockTop, m_lockWidth, m_lockHeight, kFormat, kType, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlTexture::ReadBack()
{
    m_cpu.resize(static_cast<std::size_t>(m_width) * m_height);
    glBindTexture(GL_TEXTURE_2D, m_name.Get());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, kFormat, kType, m_cpu.data());
    m_cpuValid = true;
}

} // namespace platform::gl
