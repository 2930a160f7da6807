#include "anims/pieces/RadioHatAidPieces.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void RegisterFirstAidFitPipes(FirstAidFitPipes& into) { QUENLITH_ROWS_FirstAidFitPipes(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::RadioHatAidPieces()
{
    return {QUENLITH_RADIO_HAT_AID_PIECES(QUENLITH_CATALOGUE_ENTRY) QUENLITH_FIRST_AID_PIPES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
