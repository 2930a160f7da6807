#include "anims/pieces/RadioHatAidPieces.h"
#include "anims/registry/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void FirstAidFitPipes::Register(){QUENLITH_ROWS_FirstAidFitPipes(QUENLITH_REGISTER_ROW)}

std::vector<CatalogueEntry> CatalogueParts::RadioHatAidPieces()
{
    return {QUENLITH_RADIO_HAT_AID_PIECES(QUENLITH_CATALOGUE_ENTRY) QUENLITH_FIRST_AID_PIPES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
