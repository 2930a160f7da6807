/*
 * Creates a GL texture with a single level and moves pixels between it and CPU memory, as the card
 * side of EngineTexture. The constructor checks the size, uploads and records whether GL accepted
 * it, which Ok reports. Uploads and reads bind the texture themselves, while the address and
 * filter setters act on whatever is bound, so this texture must be bound before they are called.
 * Those setters remember the last value set and skip GL calls that would change nothing.
 */
#include "platform/gl/GlTexture.h"

#include "platform/gl/TextureBinding.h"

#include "platform/PixelVector.h"

#include <utility>
#include <vector>

namespace platform::gl {
namespace {

// Engine pixels are 0xAARRGGBB words: B, G, R, A bytes in memory on this little-endian platform.
constexpr GLenum kFormat = GL_BGRA;
constexpr GLenum kType = GL_UNSIGNED_INT_8_8_8_8_REV;

GLint WrapMode(int address)
{
    switch (address) {
    case AddressWrap: return GL_REPEAT;
    case AddressMirror: return GL_MIRRORED_REPEAT;
    case AddressBorder: return GL_CLAMP_TO_BORDER;
    default: return GL_CLAMP_TO_EDGE;
    }
}

} // namespace

// Asks the driver each time, so a GL context must be current.
int GlTexture::MaxSide()
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    return maxSize;
}

GlTexture::GlTexture(int width, int height, const std::uint32_t* pixels, Start start) : EngineTexture(width, height)
{
    // Both early returns leave m_ok false, so a texture of a bad size exists as an object but is
    // not Ok.
    if (width <= 0 || height <= 0 || !m_name.Get()) return;
    if (const int maxSide = MaxSide(); width > maxSide || height > maxSide) return;
    PixelVector zeros; // zero pages: nothing is written before the upload reads them
    // Given a null pointer, GL would allocate the storage with undefined contents, so a
    // transparent start needs real zeros to upload.
    if (!pixels && start == Start::Transparent) {
        zeros.resize(static_cast<std::size_t>(width) * height);
        pixels = zeros.data();
    }
    while (glGetError() != GL_NO_ERROR) {
        // errors of earlier calls must not be taken for this texture's
    }
    BindTexture(m_name.Get());
    // GL's default minifying filter expects mipmaps; with only level 0 present the texture would
    // be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLfloat transparent[4] = {0, 0, 0, 0};
    // Seen only with AddressBorder, where samples outside the picture then add nothing.
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, transparent);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, kFormat, kType, pixels);
    m_ok = glGetError() == GL_NO_ERROR;
    SetAddressModes(AddressClamp, AddressClamp);
    if (m_ok && !zeros.empty())
        KnownTransparent(std::move(zeros)); // a first lock needs no read from the card
    else if (m_ok)
        NotePixels(pixels);
}

// The texture is its own source, so the map stays at its default whatever the quad or address
// modes.
GlTexture* GlTexture::DrawSource(int, int, const EngineQuad&, UvMap& map)
{
    map = UvMap{};
    return this;
}

void GlTexture::SetAddressModes(int addressU, int addressV)
{
    if (addressU != m_addressU) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(addressU));
        m_addressU = addressU;
    }
    if (addressV != m_addressV) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(addressV));
        m_addressV = addressV;
    }
}

void GlTexture::SetNearest(bool nearest)
{
    if (nearest == m_nearest) return;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_nearest = nearest;
}

void GlTexture::Upload(const std::uint32_t* pixels, const PixelBox& rect)
{
    BindTexture(m_name.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, Width());
    // The pointer is to the whole picture, not the block: at width 100, a block at x 10, y 2
    // starts at word 210. The row length set above makes GL step a full picture row between block
    // rows.
    const std::uint32_t* first = pixels + static_cast<std::size_t>(rect.y) * Width() + rect.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.w, rect.h, kFormat, kType, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlTexture::WriteRows(const std::uint32_t* pixels, int first, int rows)
{
    // A strip that does not fit is dropped whole, not cut: at height 100, 8 rows from row 96 would
    // end at 104, so nothing is written. Unlike in Upload, pixels points at the strip's own first
    // row.
    if (first < 0 || rows <= 0 || first + rows > Height()) return;
    BindTexture(m_name.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Width(), rows, kFormat, kType, pixels);
}

void GlTexture::ReadBack(std::uint32_t* pixels)
{
    BindTexture(m_name.Get());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // Reads the whole level, so pixels must have room for width times height words.
    glGetTexImage(GL_TEXTURE_2D, 0, kFormat, kType, pixels);
}

} // namespace platform::gl
