#pragma once
// One large texture holding many small pictures side by side. Each picture is framed by copies of
// its edge pixels, so that filtering at its edge (clamped coordinates) reads what a texture of its
// own would, never its neighbour. Pages are only written by uploads, never drawn into. A page's
// texture is only as tall as its pictures need (in steps), so that a page barely used costs little.
// Each step holds the old and the new texture at once while the rows move across, so pages are
// wide and low: a step never costs more than a few megabytes.
#include "platform/gl/GlTexture.h"
#include "platform/gl/ShelfPacker.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform::gl {

class TexturePage {
public:
    static constexpr int kFrame = 2;    // pixels of edge copies around every picture
    static constexpr int kGrowth = 256; // rows the texture grows by

    // Room for pictures on width x height pixels.
    TexturePage(int width, int height);

    bool Ok() const { return m_texture && m_texture->Ok(); }
    int Width() const { return m_width; }
    // The rows the texture has now (a multiple of kGrowth up to the page's height).
    int Height() const { return m_texture ? m_texture->Height() : 0; }
    GlTexture& Texture() { return *m_texture; }
    bool Empty() const { return m_packer.Empty(); }
    // Pixels its pictures take, frames included.
    std::int64_t UsedArea() const { return m_usedArea; }

    // The place of a width x height picture (its own pixels, inside its frame); nothing when full.
    // The texture may grow: nothing may be waiting to be drawn from it.
    std::optional<PixelBox> Place(int width, int height);
    void Release(const PixelBox& picture);
    // Gives back the texture's rows below the pictures when they are at least half of it (a page
    // emptied from the bottom as a screen's pictures go); nothing may be waiting to be drawn from it.
    void Shrink();
    // Writes the changed rectangle (picture coordinates) of the picture's pixels (row pitch = its
    // width), and the frame next to it.
    void Upload(const PixelBox& picture, const std::uint32_t* pixels, const PixelBox& changed);
    // The picture's pixels, row 0 first.
    void Read(const PixelBox& picture, std::uint32_t* pixels);
    // Copies a picture and its frame from another page to a place in this one, on the card.
    void CopyFrom(TexturePage& source, const PixelBox& from, const PixelBox& to);

private:
    void UploadEdgeCopies(const PixelBox& picture, const std::uint32_t* pixels, const PixelBox& block);
    bool Grow(int rows);
    bool Resize(int height);
    void BindRead(GLuint texture);

    int m_width;
    int m_height;
    std::unique_ptr<GlTexture> m_texture;
    ShelfPacker m_packer;
    std::int64_t m_usedArea = 0;
    std::unique_ptr<GlFramebufferName> m_readFramebuffer;
};

} // namespace platform::gl
