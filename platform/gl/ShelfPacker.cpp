#include "platform/gl/ShelfPacker.h"

#include <algorithm>

namespace platform::gl {

std::optional<PixelBox> ShelfPacker::Place(int w, int h)
{
    if (w <= 0 || h <= 0 || w > m_width || h > m_height) return std::nullopt;
    // Rows already given to a column come first, then fresh width on a shelf, then a new shelf.
    for (const Fit fit : {Fit::SnugColumn, Fit::FreeSpan, Fit::AnyColumn}) {
        if (const std::optional<PixelBox> box = PlaceIn(fit, w, h)) return box;
    }
    // A rectangle a little taller than the last shelf joins it, the shelf growing down to it, rather
    // than leave the shelf's free width unused; so does one that a new shelf has no room for.
    const bool littleTaller = !m_shelves.empty() && 2 * h <= 3 * m_shelves.back().h;
    if (littleTaller) {
        if (const std::optional<PixelBox> box = JoinLastShelf(w, h)) return box;
    }
    const int top = UsedRows();
    if (top + h <= m_height) {
        m_shelves.push_back({top, h, {Span{0, m_width, {}}}});
        return OpenColumn(m_shelves.back(), 0, w, h);
    }
    return littleTaller ? std::nullopt : JoinLastShelf(w, h);
}

std::optional<PixelBox> ShelfPacker::JoinLastShelf(int w, int h)
{
    if (m_shelves.empty() || m_shelves.back().y + h > m_height) return std::nullopt;
    Shelf& last = m_shelves.back();
    const auto free = std::find_if(last.spans.begin(), last.spans.end(),
                                   [w](const Span& span) { return !span.Used() && span.w >= w; });
    if (free == last.spans.end()) return std::nullopt;
    last.h = std::max(last.h, h);
    return OpenColumn(last, static_cast<std::size_t>(free - last.spans.begin()), w, h);
}

// The narrowest column (snug: at most twice as wide) or the lowest shelf, so that wide columns and
// tall shelves stay for the rectangles that need them.
std::optional<PixelBox> ShelfPacker::PlaceIn(Fit fit, int w, int h)
{
    Shelf* bestShelf = nullptr;
    std::size_t bestSpan = 0;
    int bestTop = 0;
    int bestSize = 0;
    for (Shelf& shelf : m_shelves) {
        if (shelf.h < h) continue;
        for (std::size_t i = 0; i < shelf.spans.size(); ++i) {
            const Span& span = shelf.spans[i];
            if (span.w < w || span.Used() != (fit != Fit::FreeSpan) || (fit == Fit::SnugColumn && span.w > 2 * w))
                continue;
            const std::optional<int> top = span.Used() ? span.Gap(h, shelf.h) : 0;
            const int size = fit == Fit::FreeSpan ? shelf.h : span.w;
            if (!top || (bestShelf && bestSize <= size)) continue;
            bestShelf = &shelf, bestSpan = i, bestTop = *top, bestSize = size;
        }
    }
    if (!bestShelf) return std::nullopt;
    if (fit == Fit::FreeSpan) return OpenColumn(*bestShelf, bestSpan, w, h);
    Span& span = bestShelf->spans[bestSpan];
    const auto at = std::find_if(span.rows.begin(), span.rows.end(), [&](const Row& r) { return r.y > bestTop; });
    span.rows.insert(at, Row{bestTop, h});
    return PixelBox{span.x, bestShelf->y + bestTop, w, h};
}

std::optional<int> ShelfPacker::Span::Gap(int h, int height) const
{
    int top = 0;
    for (const Row& row : rows) {
        if (row.y - top >= h) return top;
        top = row.y + row.h;
    }
    return height - top >= h ? std::optional<int>(top) : std::nullopt;
}

std::optional<PixelBox> ShelfPacker::OpenColumn(Shelf& shelf, std::size_t i, int w, int h)
{
    Span& span = shelf.spans[i];
    const Span rest{span.x + w, span.w - w, {}};
    span.w = w;
    span.rows = {Row{0, h}};
    const PixelBox box{span.x, shelf.y, w, h};
    if (rest.w > 0) shelf.spans.insert(shelf.spans.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
    return box;
}

void ShelfPacker::Release(const PixelBox& box)
{
    auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(),
                              [&](const Shelf& s) { return s.y <= box.y && box.y < s.y + s.h; });
    if (shelf == m_shelves.end()) return;
    auto span = std::find_if(shelf->spans.begin(), shelf->spans.end(),
                             [&](const Span& s) { return s.Used() && s.x == box.x && s.w >= box.w; });
    if (span == shelf->spans.end()) return;
    const int y = box.y - shelf->y;
    const auto row =
        std::find_if(span->rows.begin(), span->rows.end(), [&](const Row& r) { return r.y == y && r.h == box.h; });
    if (row == span->rows.end()) return;
    span->rows.erase(row);
    if (span->Used()) return;
    Merge(shelf->spans, static_cast<std::size_t>(span - shelf->spans.begin()));
    // Empty shelves at the bottom go, so their rows serve rectangles of any height again.
    while (!m_shelves.empty() && m_shelves.back().Unused())
        m_shelves.pop_back();
}

void ShelfPacker::Merge(std::vector<Span>& spans, std::size_t i)
{
    if (i + 1 < spans.size() && !spans[i + 1].Used()) {
        spans[i].w += spans[i + 1].w;
        spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    if (i > 0 && !spans[i - 1].Used()) {
        spans[i - 1].w += spans[i].w;
        spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace platform::gl
