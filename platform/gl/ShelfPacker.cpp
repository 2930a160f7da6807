#include "platform/gl/ShelfPacker.h"

#include <algorithm>

namespace platform::gl {

std::optional<PixelBox> ShelfPacker::Place(int w, int h)
{
    if (w <= 0 || h <= 0 || w > m_width || h > m_height)
        return std::nullopt;
    // The lowest shelf that suits, so tall shelves stay for tall rectangles.
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        if (!Suits(shelf, h) || (best && best->h <= shelf.h))
            continue;
        const bool room = std::any_of(shelf.spans.begin(), shelf.spans.end(),
                                      [w](const Span& s) { return !s.used && s.w >= w; });
        if (room)
            best = &shelf;
    }
    if (best)
        return PlaceOn(*best, w, h);
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().h;
    if (top + h > m_height)
        return std::nullopt;
    m_shelves.push_back({top, h, {Span{0, m_width, false}}});
    return PlaceOn(m_shelves.back(), w, h);
}

// A shelf takes rectangles at least half its height; a shelf emptied again takes any that fit.
bool ShelfPacker::Suits(const Shelf& shelf, int h)
{
    return shelf.h >= h && (shelf.h <= 2 * h || shelf.Unused());
}

std::optional<PixelBox> ShelfPacker::PlaceOn(Shelf& shelf, int w, int h)
{
    for (std::size_t i = 0; i < shelf.spans.size(); ++i) {
        Span& span = shelf.spans[i];
        if (span.used || span.w < w)
            continue;
        const Span rest{span.x + w, span.w - w, false};
        span.w = w;
        span.used = true;
        const PixelBox box{span.x, shelf.y, w, h};
        if (rest.w > 0)
            shelf.spans.insert(shelf.spans.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        return box;
    }
    return std::nullopt;
}

void ShelfPacker::Release(const PixelBox& box)
{
    auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(), [&](const Shelf& s) { return s.y == box.y; });
    if (shelf == m_shelves.end())
        return;
    auto span = std::find_if(shelf->spans.begin(), shelf->spans.end(),
                             [&](const Span& s) { return s.used && s.x == box.x && s.w == box.w; });
    if (span == shelf->spans.end())
        return;
    span->used = false;
    Merge(shelf->spans, static_cast<std::size_t>(span - shelf->spans.begin()));
    // Empty shelves at the bottom go, so their rows serve rectangles of any height again.
    while (!m_shelves.empty() && m_shelves.back().Unused())
        m_shelves.pop_back();
}

void ShelfPacker::Merge(std::vector<Span>& spans, std::size_t i)
{
    if (i + 1 < spans.size() && !spans[i + 1].used) {
        spans[i].w += spans[i + 1].w;
        spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    if (i > 0 && !spans[i - 1].used) {
        spans[i - 1].w += spans[i].w;
        spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace platform::gl
