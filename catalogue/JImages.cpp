#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/journal/JournalPictures.h"

namespace Anims {

void JImages::Register() { QUENLITH_ROWS_JImages(QUENLITH_REGISTER_ROW) }

} // namespace Anims
