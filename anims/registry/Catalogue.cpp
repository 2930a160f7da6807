#include "anims/registry/Catalogue.h"
#include "anims/layouts/Anchors.h"
#include "anims/layouts/Cursors.h"
#include "anims/minigames/SharedMinigameVisuals.h"

namespace Anims {

// One line per family declaration list.
const std::vector<CatalogueEntry>& Catalogue()
{
    static const std::vector<CatalogueEntry> entries = {
        QUENLITH_CURSOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_ANCHOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SHARED_MINIGAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)
    };
    return entries;
}

const CatalogueEntry* FindInCatalogue(std::wstring_view name)
{
    for (const CatalogueEntry& entry : Catalogue())
        if (entry.className == name || AssetNameOf(entry.className) == name) return &entry;
    return nullptr;
}

} // namespace Anims
