#pragma once
// One GL texture of its own: an engine texture made blank, a render target's texture, a picture
// too large for a texture page, or a texture page itself.
#include "platform/gl/EngineTexture.h"
#include "platform/gl/GlHandles.h"

#include <cstdint>

namespace platform::gl {

class GlTexture final : public EngineTexture {
public:
    enum class Start { Transparent, Undefined };

    // Pixels: width x height ARGB, or null for a texture that starts as given.
    GlTexture(int width, int height, const std::uint32_t* pixels, Start start = Start::Transparent);

    // The longest side a texture can have here.
    static int MaxSide();

    GLuint Name() const { return m_name.Get(); }
    bool Ok() const override { return m_ok; }

    GlTexture* DrawSource(int addressU, int addressV, const EngineQuad& quad, UvMap& map) override;
    GlTexture* Standalone() override { return this; }

    // Sets the wrap modes (engine address modes) of the bound texture when they differ.
    void SetAddressModes(int addressU, int addressV);
    // Sets nearest or linear sampling of the bound texture when it differs.
    void SetNearest(bool nearest);
    // The pixels on the card, as a CPU copy's (row pitch = width), and a rectangle of them written.
    void Read(std::uint32_t* pixels) { ReadBack(pixels); }
    void Write(const std::uint32_t* pixels, const PixelBox& rect) { Upload(pixels, rect); }
    // Whole rows from row `first` on (row pitch = width), for a texture filled strip by strip; once
    // all are written, FilledByRows says whether every pixel given was opaque.
    void WriteRows(const std::uint32_t* pixels, int first, int rows);
    void FilledByRows(bool opaque) { NoteOpaque(opaque); }

protected:
    void ReadBack(std::uint32_t* pixels) override;
    void Upload(const std::uint32_t* pixels, const PixelBox& rect) override;

private:
    GlTextureName m_name;
    bool m_ok = false;
    int m_addressU = 0, m_addressV = 0;
    bool m_nearest = false;
};

} // namespace platform::gl
