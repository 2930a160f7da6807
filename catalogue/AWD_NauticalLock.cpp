#include "families/minigames/SharedMinigameVisuals.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/journal/JournalPictures.h"

namespace Anims {

void RegisterAWD_NauticalLock(AWD_NauticalLock& into) { QUENLITH_ROWS_AWD_NauticalLock(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::SharedMinigameVisuals()
{
    return {QUENLITH_SHARED_MINIGAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
