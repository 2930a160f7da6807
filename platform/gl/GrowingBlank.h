#pragma once
// A picture made blank and too large for a texture page (a particle atlas) that takes card memory
// only for the rows written so far: the rows below them are transparent, as in the whole picture.
// Quads in clamp or border mode draw from those rows alone, with their coordinates scaled; a quad
// that wraps or mirrors down the picture, or a copy on the card, first grows it to its full height.
#include "platform/gl/EngineTexture.h"
#include "platform/gl/GlTexture.h"

#include <memory>

namespace platform::gl {

class GrowingBlank final : public EngineTexture {
public:
    // Zeros: width x height zero pixels, its CPU copy (a first lock reads nothing).
    GrowingBlank(int width, int height, PixelVector zeros);

    bool Ok() const override { return true; }
    GlTexture* DrawSource(int addressU, int addressV, const EngineQuad& quad, UvMap& map) override;
    GlTexture* Standalone() override;
    // The rows held on the card (none while nothing was written).
    std::uint64_t CardBytes() const override { return static_cast<std::uint64_t>(Width()) * m_rows * 4; }

protected:
    void ReadBack(std::uint32_t* pixels) override;
    void Upload(const std::uint32_t* pixels, const PixelBox& rect) override;

private:
    // Grows the rows on the card to at least rows, from pixels (the whole picture, row 0 first).
    void GrowTo(int rows, const std::uint32_t* pixels);

    std::unique_ptr<GlTexture> m_texture;
    int m_rows = 0;
};

} // namespace platform::gl
