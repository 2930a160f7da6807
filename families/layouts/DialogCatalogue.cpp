// The catalogue's dialog layouts.
#include "families/layouts/Dialogs.h"
#include "families/layouts/LayoutParts.h"

namespace Anims {

std::vector<CatalogueEntry> CatalogueParts::DialogLayouts()
{
    return {QUENLITH_DIALOG_LAYOUT_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
