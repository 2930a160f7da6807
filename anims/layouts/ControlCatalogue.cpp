// The catalogue's controls: cursors, anchors, buttons, toggles and list controls.
#include "anims/layouts/Anchors.h"
#include "anims/layouts/Buttons.h"
#include "anims/layouts/Cursors.h"
#include "anims/layouts/ListControls.h"
#include "anims/layouts/Toggles.h"
#include "anims/registry/CatalogueParts.h"

namespace Anims {

// Expands the lists that also declare the classes, so declarations and entries cannot drift apart.
std::vector<CatalogueEntry> CatalogueParts::Controls()
{
    // No commas stand between the expansions, so each entry has to bring its own trailing comma,
    // even the last.
    return {
        QUENLITH_CURSOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_ANCHOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_BUTTON_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_TOGGLE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_LIST_CONTROL_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_LIST_BOX_CLASSES(QUENLITH_CATALOGUE_ENTRY)
    };
}

} // namespace Anims
