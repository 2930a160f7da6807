#include "anims/minigames/MailLettersMatchPieces.h"
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.

namespace Anims {

void MailSorting::Register() { QUENLITH_ROWS_MailSorting(QUENLITH_REGISTER_ROW) }

} // namespace Anims
