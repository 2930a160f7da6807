#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/insets/Items.h"
#include "catalogue/CatalogueParts.h"

namespace Anims {

void RegisterItems(Items& into) { QUENLITH_ROWS_Items(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::Items() { return {QUENLITH_ITEM_CLASSES(QUENLITH_CATALOGUE_ENTRY)}; }

} // namespace Anims
