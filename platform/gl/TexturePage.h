#pragma once
// One large texture holding many small pictures side by side. Each picture is framed by copies of
// its edge pixels, so that filtering at its edge (clamped coordinates) reads what a texture of its
// own would, never its neighbour. Pages are only written by uploads, never drawn into.
#include "platform/gl/GlTexture.h"
#include "platform/gl/ShelfPacker.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform::gl {

class TexturePage {
public:
    static constexpr int kFrame = 2; // pixels of edge copies around every picture

    explicit TexturePage(int size);

    bool Ok() const { return m_texture.Ok(); }
    int Size() const { return m_texture.Width(); }
    GlTexture& Texture() { return m_texture; }
    bool Empty() const { return m_packer.Empty(); }

    // The place of a width x height picture (its own pixels, inside its frame); nothing when full.
    std::optional<PixelBox> Place(int width, int height);
    void Release(const PixelBox& picture);
    // Writes the changed rectangle (picture coordinates) of the picture's pixels (row pitch = its
    // width), and the frame next to it.
    void Upload(const PixelBox& picture, const std::uint32_t* pixels, const PixelBox& changed);
    // The picture's pixels, row 0 first.
    void Read(const PixelBox& picture, std::uint32_t* pixels);

private:
    GlTexture m_texture;
    ShelfPacker m_packer;
    std::unique_ptr<GlFramebufferName> m_readFramebuffer;
};

} // namespace platform::gl
