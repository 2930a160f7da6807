#include "platform/gl/TexturePages.h"

#include <algorithm>

namespace platform::gl {
namespace {

// Fewer rows than this (two growth steps, 4 MB) are not worth moving pictures for.
constexpr int kLeastRowsGathered = 2 * TexturePage::kGrowth;

} // namespace

TexturePages::TexturePages() { m_enabled = GlTexture::MaxSide() >= kPageWidth; }

std::unique_ptr<PagedPicture> TexturePages::Add(int width, int height, const std::uint32_t* pixels, int keptRows)
{
    if (!m_enabled || width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture) return nullptr;
    keptRows = std::clamp(keptRows, 1, height);
    const Placement placement = Place(width, keptRows, {});
    if (!placement.page) return nullptr;
    return std::make_unique<PagedPicture>(*placement.page, placement.place, height, pixels);
}

bool TexturePages::KeepAllRows(PagedPicture& picture)
{
    const Placement placement = Place(picture.Width(), picture.Height(), {});
    if (!placement.page) return false;
    picture.TakeAllRows(*placement.page, placement.place);
    return true;
}

TexturePages::Placement TexturePages::Place(int width, int rows, const std::vector<const TexturePage*>& skipped)
{
    for (const std::unique_ptr<TexturePage>& page : m_pages) {
        if (std::find(skipped.begin(), skipped.end(), page.get()) != skipped.end()) continue;
        if (const std::optional<PixelBox> place = page->Place(width, rows)) return {page.get(), *place};
    }
    auto page = std::make_unique<TexturePage>(kPageWidth, kPageHeight);
    const std::optional<PixelBox> place = page->Ok() ? page->Place(width, rows) : std::nullopt;
    if (!place) return {};
    m_pages.push_back(std::move(page));
    return {m_pages.back().get(), *place};
}

// The least filled pages first; of those, the run that gives back the most rows.
std::vector<const TexturePage*> TexturePages::PagesToGather() const
{
    std::vector<const TexturePage*> pages;
    for (const std::unique_ptr<TexturePage>& page : m_pages) {
        if (!page->Empty()) pages.push_back(page.get());
    }
    const auto fill = [](const TexturePage* page) {
        return static_cast<double>(page->UsedArea()) / (static_cast<double>(page->Width()) * page->Height());
    };
    std::stable_sort(pages.begin(), pages.end(),
                     [&](const TexturePage* a, const TexturePage* b) { return fill(a) < fill(b); });
    std::size_t best = 0;
    std::int64_t bestGain = kLeastRowsGathered - 1, used = 0, rows = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        used += pages[i]->UsedArea();
        rows += pages[i]->Height();
        // Shelves leave room beside and below pictures: gathered pages are taken as two thirds full.
        const std::int64_t gain = rows - used * 3 / 2 / kPageWidth;
        if (gain > bestGain) best = i + 1, bestGain = gain;
    }
    pages.resize(best);
    return pages;
}

void TexturePages::Gather(std::vector<PagedPicture*> pictures, std::vector<const TexturePage*> from)
{
    std::sort(pictures.begin(), pictures.end(), [](const PagedPicture* a, const PagedPicture* b) {
        return std::pair(a->Place().h, a->Place().w) > std::pair(b->Place().h, b->Place().w);
    });
    while (!from.empty()) {
        const TexturePage* emptied = from.front();
        for (PagedPicture* picture : pictures) {
            if (&picture->Page() != emptied) continue;
            const Placement placement = Place(picture->Place().w, picture->Place().h, from);
            if (placement.page) picture->MoveTo(*placement.page, placement.place);
        }
        from.erase(from.begin());
        // Gone at once, so that the pages being filled and those being emptied never all stand together.
        std::erase_if(m_pages, [emptied](const std::unique_ptr<TexturePage>& page) {
            return page.get() == emptied && page->Empty();
        });
    }
    DropEmptyPages();
}

// Pages give back the rows below their last pictures. One empty page stays for the next pictures:
// loading pictures only to free them again (as the particle atlases do at start-up) would
// otherwise make and clear a whole page every time.
void TexturePages::DropEmptyPages()
{
    for (const std::unique_ptr<TexturePage>& page : m_pages)
        page->Shrink();
    bool kept = false;
    std::erase_if(m_pages, [&kept](const std::unique_ptr<TexturePage>& page) {
        if (!page->Empty()) return false;
        if (kept) return true;
        kept = true;
        return false;
    });
}

int TexturePages::IndexOf(const TexturePage& page) const
{
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].get() == &page) return static_cast<int>(i);
    }
    return -1;
}

int TexturePages::Rows() const
{
    int rows = 0;
    for (const std::unique_ptr<TexturePage>& page : m_pages)
        rows += page->Height();
    return rows;
}

std::int64_t TexturePages::UsedArea() const
{
    std::int64_t area = 0;
    for (const std::unique_ptr<TexturePage>& page : m_pages)
        area += page->UsedArea();
    return area;
}

void TexturePages::Clear() { m_pages.clear(); }

} // namespace platform::gl
