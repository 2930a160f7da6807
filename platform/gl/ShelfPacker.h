#pragma once
// Places rectangles on a fixed area in shelves (rows of one height, top to bottom) and takes them
// back, so that a freed place serves a later rectangle of about its height. Bookkeeping only.
#include "platform/gl/DisplayMapping.h"

#include <optional>
#include <vector>

namespace platform::gl {

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : m_width(width), m_height(height) {}

    // Nothing when no place is left for a w x h rectangle.
    std::optional<PixelBox> Place(int w, int h);
    // Gives back a rectangle that Place returned.
    void Release(const PixelBox& box);
    bool Empty() const { return m_shelves.empty(); }
    // The rows from the top down to the last shelf in use.
    int UsedRows() const { return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().h; }

private:
    struct Span {
        int x = 0, w = 0;
        bool used = false;
    };
    struct Shelf {
        int y = 0, h = 0;
        std::vector<Span> spans; // left to right, covering the whole width

        bool Unused() const { return spans.size() == 1 && !spans.front().used; }
    };
    static bool Suits(const Shelf& shelf, int h);
    static std::optional<PixelBox> PlaceOn(Shelf& shelf, int w, int h);
    static void Merge(std::vector<Span>& spans, std::size_t i);

    int m_width;
    int m_height;
    std::vector<Shelf> m_shelves;
};

} // namespace platform::gl
