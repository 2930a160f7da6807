#pragma once
// A picture that lives in a texture page. Quads in clamp mode with coordinates on the picture draw
// from the page, so neighbouring quads of different pictures share one draw call; any other
// address mode draws from a copy of its own, made when first needed. A picture kept short in its
// page (KeptRows) takes all its rows there once a quad reaches the rows left out.
#include "platform/gl/EngineTexture.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/TexturePage.h"

#include <memory>

namespace platform::gl {

class PagedPicture final : public EngineTexture {
public:
    // The page has room at place for the picture's first place.h rows; pixels are width x height,
    // row 0 first, and the rows below place.h all hold the pixel of row place.h - 1.
    PagedPicture(TexturePage& page, const PixelBox& place, int height, const std::uint32_t* pixels);
    ~PagedPicture() override;

    // The rows of a picture worth a place in a page: below them every row holds one same pixel (a
    // font's empty lower half), and the last row kept holds it too, so that filtering at the edge
    // reads what the whole picture would.
    static int KeptRows(int width, int height, const std::uint32_t* pixels);

    const TexturePage& Page() const { return *m_page; }
    // False once pixels written below the rows kept moved it to a texture of its own.
    bool InPage() const { return m_inPage; }
    // Its place in the page: its width and the rows kept.
    const PixelBox& Place() const { return m_place; }
    // Its pixels move on the card to a place (as wide and tall as Place) in another page.
    void MoveTo(TexturePage& page, const PixelBox& place);
    bool Ok() const override { return true; }
    GlTexture* DrawSource(int addressU, int addressV, const EngineQuad& quad, UvMap& map) override;
    GlTexture* Standalone() override { return nullptr; }
    PagedPicture* ReachedBelowRowsKept(int addressU, int addressV, const EngineQuad& quad) override;
    // Its pixels, all rows of them, move to a place (as wide and as tall as the picture) in a page.
    void TakeAllRows(TexturePage& page, const PixelBox& place);
    // Its rows in the page are counted with the page's; a copy of its own, for other address modes, here.
    std::uint64_t CardBytes() const override;
    // Made blank: these zero pixels (uploaded already) are its CPU copy, so a first lock reads nothing.
    void StartTransparent(PixelVector zeros) { KnownTransparent(std::move(zeros)); }

protected:
    void ReadBack(std::uint32_t* pixels) override;
    void Upload(const std::uint32_t* pixels, const PixelBox& rect) override;

private:
    // Every corner on the picture's first rows (within the filtering's reach).
    bool OnRows(const EngineQuad& quad, int rows) const;
    // Pixels were written into the rows left out of the page: the picture moves to a texture of its own.
    void LeavePage(const std::uint32_t* pixels);

    TexturePage* m_page;
    PixelBox m_place;
    std::uint32_t m_below = 0; // the pixel of every row left out of the page
    bool m_inPage = true;
    std::unique_ptr<GlTexture> m_copy;
};

} // namespace platform::gl
