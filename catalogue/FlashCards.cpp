#include "anims/pieces/MailLettersMatchPieces.h"
#include "anims/registry/Folders.h"
#include "catalogue/CatalogueParts.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void RegisterFlashCards(FlashCards& into) { QUENLITH_ROWS_FlashCards(QUENLITH_REGISTER_ROW); }

} // namespace Anims
