#pragma once
// The texture pages of the window backend: small pictures loaded from files go into the first page
// with room, a new page opens when none has, and a page whose pictures are all freed goes unless
// it is the only empty one. When a screen's pictures go, the few that outlive it (fonts, a cursor)
// are left scattered over pages that are mostly holes; those are gathered into as few pages as they
// need, so that the holes' memory goes back.
#include "platform/gl/PagedPicture.h"
#include "platform/gl/TexturePage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gl {

class TexturePages {
public:
    static constexpr int kLargestPicture = 512; // per side; larger pictures keep a texture of their own
    // Wide enough for three of the largest pictures side by side, as tall as one: a screen's
    // pictures take whole pages that go with them, and a page never grows by more than one step.
    static constexpr int kPageWidth = 2048;
    static constexpr int kPageHeight = kLargestPicture + 2 * TexturePage::kFrame;

    TexturePages();

    // A picture in a page, or null when it is too large or no page can be made. The page holds its
    // first keptRows rows (PagedPicture::KeptRows).
    std::unique_ptr<PagedPicture> Add(int width, int height, const std::uint32_t* pixels, int keptRows);
    // The picture, kept short, takes all its rows in a page (its own or another): false when no page
    // has room, and it stays as it was. Pages may grow: nothing may be waiting to be drawn from them.
    bool KeepAllRows(PagedPicture& picture);
    void DropEmptyPages();
    // The pages worth emptying into others, least filled first: those whose pictures would take
    // markedly fewer rows gathered (none when no such gain is to be had).
    std::vector<const TexturePage*> PagesToGather() const;
    // Moves the pictures (all of those in the pages to gather) into the other pages or new ones,
    // page by page, the tallest first, each page going once emptied.
    void Gather(std::vector<PagedPicture*> pictures, std::vector<const TexturePage*> from);
    // Every page goes (its pictures must be gone already).
    void Clear();
    int Count() const { return static_cast<int>(m_pages.size()); }
    // Rows of all the pages' textures: grows as the pages do.
    int Rows() const;
    // Pixels the pictures in all the pages take, frames included.
    std::int64_t UsedArea() const;
    // Where the page stands among the pages (0 first); -1 when it is none of them.
    int IndexOf(const TexturePage& page) const;

private:
    struct Placement {
        TexturePage* page = nullptr;
        PixelBox place;
    };
    // A place for width x rows in the first page with room that is not one of those skipped, or in
    // a new page; no page when none can be made.
    Placement Place(int width, int rows, const std::vector<const TexturePage*>& skipped);

    bool m_enabled = false;
    std::vector<std::unique_ptr<TexturePage>> m_pages;
};

} // namespace platform::gl
