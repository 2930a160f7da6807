#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/insets/DialogLooks.h"
#include "families/insets/Portraits.h"
#include "catalogue/CatalogueParts.h"

namespace Anims {

void RegisterCharacters(Characters& into) { QUENLITH_ROWS_Characters(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::Characters()
{
    return {QUENLITH_PORTRAIT_CLASSES(QUENLITH_CATALOGUE_ENTRY) QUENLITH_DIALOG_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
