#include "anims/pieces/CoinPianoPieces.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void RegisterPianoButtons(PianoButtons& into) { QUENLITH_ROWS_PianoButtons(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::CoinPianoPieces()
{
    return {QUENLITH_COIN_PIANO_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
