#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/insets/ChapterMaps.h"
#include "catalogue/CatalogueParts.h"

namespace Anims {

void RegisterChapters(Chapters& into) { QUENLITH_ROWS_Chapters(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::ShipMap()
{
    return {QUENLITH_ROOM_BUTTON_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                QUENLITH_CHAPTER_MAP_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
