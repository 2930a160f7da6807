#include "anims/pieces/SlideTrunkPieces.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void RegisterSlideButtons(SlideButtons& into) { QUENLITH_ROWS_SlideButtons(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::SlideTrunkPieces()
{
    return {QUENLITH_SLIDE_TRUNK_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
