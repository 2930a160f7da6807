#include "anims/pieces/MailLettersMatchPieces.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void FlashCards::Register() { QUENLITH_ROWS_FlashCards(QUENLITH_REGISTER_ROW) }

} // namespace Anims
