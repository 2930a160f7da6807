// The catalogue's controls: cursors, anchors, buttons, toggles and list controls.
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "anims/controls/Cursors.h"
#include "anims/controls/ListControls.h"
#include "anims/controls/Toggles.h"
#include "anims/controls/ControlParts.h"

namespace Anims {

std::vector<CatalogueEntry> CatalogueParts::Controls()
{
    // One list a line (the empty comments keep the formatter from running them together).
    return {
        QUENLITH_CURSOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)       //
        QUENLITH_ANCHOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)       //
        QUENLITH_BUTTON_CLASSES(QUENLITH_CATALOGUE_ENTRY)       //
        QUENLITH_TOGGLE_CLASSES(QUENLITH_CATALOGUE_ENTRY)       //
        QUENLITH_LIST_CONTROL_CLASSES(QUENLITH_CATALOGUE_ENTRY) //
        QUENLITH_LIST_BOX_CLASSES(QUENLITH_CATALOGUE_ENTRY)     //
    };
}

} // namespace Anims
