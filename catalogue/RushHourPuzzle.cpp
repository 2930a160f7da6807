/*
 * Enters the folder's classes under their keys and builds one catalogue part from two piece lists.
 */
#include "anims/pieces/RushHourPhotoPieces.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void RegisterRushHourPuzzle(RushHourPuzzle& into) { QUENLITH_ROWS_RushHourPuzzle(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::RushHourPhotoPieces()
{
    // The rush hour entries come first, then the photo entries.
    return {QUENLITH_RUSH_HOUR_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                QUENLITH_PHOTO_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
