#pragma once
// Places rectangles on a fixed area in shelves (rows top to bottom, each as tall as the rectangle
// that opened it, the last growing down to a taller one that joins it) and takes them back. A shelf is cut into columns side by side, each as wide as
// the rectangle that opened it; rectangles no wider stack down a column, so that small rectangles
// fill the rows beside and below tall ones rather than opening shelves of their own. A freed place
// serves a later rectangle that fits it. Bookkeeping only.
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
    struct Row {
        int y = 0, h = 0; // from the shelf's top
    };
    struct Span {
        int x = 0, w = 0;
        std::vector<Row> rows; // top to bottom; a span without rows is free

        bool Used() const { return !rows.empty(); }
        // The top of the first gap of h rows down a column of the given height, if any.
        std::optional<int> Gap(int h, int height) const;
    };
    struct Shelf {
        int y = 0, h = 0;
        std::vector<Span> spans; // left to right, covering the whole width

        bool Unused() const { return spans.size() == 1 && !spans.front().Used(); }
    };
    enum class Fit { SnugColumn, FreeSpan, AnyColumn };

    std::optional<PixelBox> PlaceIn(Fit fit, int w, int h);
    std::optional<PixelBox> JoinLastShelf(int w, int h);
    static std::optional<PixelBox> OpenColumn(Shelf& shelf, std::size_t i, int w, int h);
    static void Merge(std::vector<Span>& spans, std::size_t i);

    int m_width;
    int m_height;
    std::vector<Shelf> m_shelves;
};

} // namespace platform::gl
