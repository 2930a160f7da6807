#pragma once
// Where frame images sit in the atlases, and the changes that tell the program how to build
// them. Images are placed on shelves with a one-pixel gap; an image too large for an empty atlas
// is scaled down step by step.
#include "platform/magic/MagicTypes.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace magic {

struct FrameDef;

// One frame image known to the library, shared by every emitter that shows it.
struct ImageRecord {
    std::string key;
    std::string file;              // file frames: name in the textures folder
    std::vector<std::uint8_t> png; // carried frames
    int width = 0, height = 0;     // the image's own size
    int users = 0;                 // definitions that use it
    bool placed = false;
    int atlas = -1;
    int x = 0, y = 0, w = 0, h = 0; // place and size in the atlas
};

class AtlasLayout {
public:
    void SetClever(bool clever) { m_clever = clever; }
    void SetStartingScale(float scale) { m_startingScale = scale > 0 ? scale : 1.0f; }

    // Places the image (when not yet placed) and queues its changes.
    void Place(ImageRecord& image, int atlasWidth, int atlasHeight, float scaleStep, int emitter, int frame);
    // The image is no longer used: its rectangle is cleaned, an emptied atlas deleted.
    void Release(ImageRecord& image, const std::map<std::string, std::unique_ptr<ImageRecord>>& all);

    bool NextChange(MagicAtlasChange& change);
    int AtlasCount() const { return static_cast<int>(m_pages.size()); }
    int AtlasWidth(int index) const { return m_pages[index].width; }
    int AtlasHeight(int index) const { return m_pages[index].height; }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        int width, height;
        std::vector<Shelf> shelves;
        int bottom = 0; // first free row below the shelves
        int frames = 0;
    };

    bool TryPage(Page& page, int w, int h, int& x, int& y);
    void Queue(MagicAtlasChange change) { m_changes.push_back(change); }

    std::vector<Page> m_pages;
    std::deque<MagicAtlasChange> m_changes;
    MagicAtlasChange m_current;
    bool m_clever = true;
    float m_startingScale = 1.0f;
};

} // namespace magic
