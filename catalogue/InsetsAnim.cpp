/*
 * Enters the folder's classes under their keys and builds the catalogue entries of the insets and
 * their puzzles, both by expanding row lists.
 */
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/insets/InsetPuzzles.h"
#include "families/insets/Insets.h"
#include "catalogue/CatalogueParts.h"

namespace Anims {

void RegisterInsetsAnim(InsetsAnim& into) { QUENLITH_ROWS_InsetsAnim(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::Insets()
{
    // No commas stand between the four lists, so the expansions must supply them.
    return {QUENLITH_INSET_FRAME_CLASSES(QUENLITH_CATALOGUE_ENTRY) QUENLITH_INSET_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                QUENLITH_PUZZLE_INSET_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                    QUENLITH_INSET_PUZZLE_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
