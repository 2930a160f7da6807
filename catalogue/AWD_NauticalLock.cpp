#include "families/minigames/SharedMinigameVisuals.h"
#include "anims/registry/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/journal/JournalPictures.h"

namespace Anims {

void AWD_NauticalLock::Register(){QUENLITH_ROWS_AWD_NauticalLock(QUENLITH_REGISTER_ROW)}

std::vector<CatalogueEntry> CatalogueParts::SharedMinigameVisuals()
{
    return {QUENLITH_SHARED_MINIGAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
