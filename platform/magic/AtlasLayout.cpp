/*
 * Packs frame images into atlas pages and queues each step as a change for the program to apply.
 * Placing finds or opens a page, writes the slot into the image record and queues a load, after a
 * create if the page is new. Releasing queues a clean and, once a page holds no image, a delete
 * that renumbers the later pages. A change carries the index valid when it was queued, so changes
 * must be applied in order.
 */
#include "platform/magic/AtlasLayout.h"

#include <algorithm>
#include <cmath>

namespace magic {

namespace {
constexpr int kGap = 1; // free pixels around each image, so filtering never reads a neighbour
}

// Takes the first shelf with room, else opens one below. On an empty 256x256 page a 30x20 image
// needs 32x22 and lands at (1, 1), a 10x10 one follows at (33, 1), and a 10x30 one opens a shelf
// at row 22 and lands at (1, 23).
bool AtlasLayout::TryPage(Page& page, int w, int h, int& x, int& y)
{
    int pw = w + 2 * kGap, ph = h + 2 * kGap;
    if (pw > page.width || ph > page.height) return false;
    for (Shelf& shelf : page.shelves) {
        if (ph <= shelf.height && shelf.x + pw <= page.width) {
            x = shelf.x + kGap;
            y = shelf.y + kGap;
            shelf.x += pw;
            return true;
        }
    }
    if (page.bottom + ph > page.height) return false;
    page.shelves.push_back({page.bottom, ph, pw});
    x = kGap;
    y = page.bottom + kGap;
    page.bottom += ph;
    return true;
}

void AtlasLayout::Place(ImageRecord& image, int atlasWidth, int atlasHeight, float scaleStep, int emitter, int frame)
{
    if (image.placed || atlasWidth <= 2 * kGap || atlasHeight <= 2 * kGap) return;
    float step = scaleStep > 0 ? scaleStep : 0.1f;
    float scale = m_startingScale;
    int w = 0, h = 0;
    for (;;) {
        w = std::max(1, static_cast<int>(std::lround(image.width * scale)));
        h = std::max(1, static_cast<int>(std::lround(image.height * scale)));
        // Stopping at scale <= step keeps the scale above zero. A 300x100 image in a 256x256 atlas
        // with step 0.1 goes 300, 270, 240 and is stored as 240x80.
        if ((w + 2 * kGap <= atlasWidth && h + 2 * kGap <= atlasHeight) || scale <= step) break;
        scale -= step;
    }
    w = std::min(w, atlasWidth - 2 * kGap);
    h = std::min(h, atlasHeight - 2 * kGap);

    int x = 0, y = 0, index = -1;
    std::size_t first = m_clever || m_pages.empty() ? 0 : m_pages.size() - 1;
    for (std::size_t i = first; i < m_pages.size() && index < 0; ++i) {
        Page& page = m_pages[i];
        if (page.width == atlasWidth && page.height == atlasHeight && TryPage(page, w, h, x, y))
            index = static_cast<int>(i);
    }
    if (index < 0) {
        m_pages.push_back(Page{atlasWidth, atlasHeight, {}, 0, 0});
        index = static_cast<int>(m_pages.size()) - 1;
        MagicAtlasChange create;
        create.type = MAGIC_ATLAS_CREATE;
        create.index = index;
        create.emitter = emitter;
        create.width = atlasWidth;
        create.height = atlasHeight;
        Queue(create);
        // Cannot fail: the size was cut to the atlas less its gaps, and the page is empty.
        TryPage(m_pages.back(), w, h, x, y);
    }
    m_pages[index].frames++;
    image.placed = true;
    image.atlas = index;
    image.x = x;
    image.y = y;
    image.w = w;
    image.h = h;

    MagicAtlasChange load;
    load.type = MAGIC_ATLAS_LOAD;
    load.index = index;
    load.emitter = emitter;
    load.x = x;
    load.y = y;
    load.width = w;
    load.height = h;
    load.frame = frame;
    if (image.png.empty()) {
        load.file = image.file.c_str();
    } else {
        // The change points into the record's own bytes, so the record must stay alive and
        // unchanged until the program has used it.
        load.data = image.png.data();
        load.length = static_cast<std::int32_t>(image.png.size());
    }
    Queue(load);
}

void AtlasLayout::Release(ImageRecord& image, const std::map<std::string, std::unique_ptr<ImageRecord>>& all)
{
    if (!image.placed) return;
    image.placed = false;
    int index = image.atlas;
    MagicAtlasChange clean;
    clean.type = MAGIC_ATLAS_CLEAN;
    clean.index = index;
    clean.x = image.x;
    clean.y = image.y;
    clean.width = image.w;
    clean.height = image.h;
    Queue(clean);
    // Shelf space is not handed back; a page's room returns only when its last image goes.
    if (--m_pages[index].frames > 0) return;
    MagicAtlasChange erase;
    erase.type = MAGIC_ATLAS_DELETE;
    erase.index = index;
    Queue(erase);
    m_pages.erase(m_pages.begin() + index);
    // The erase moved later pages down by one, so an image on page 2 is on page 1 once page 1 is
    // gone. The map must hold every placed record.
    for (const auto& [key, other] : all)
        if (other->placed && other->atlas > index) other->atlas--;
}

bool AtlasLayout::NextChange(MagicAtlasChange& change)
{
    if (m_changes.empty()) return false;
    m_current = m_changes.front();
    m_changes.pop_front();
    change = m_current;
    return true;
}

} // namespace magic
