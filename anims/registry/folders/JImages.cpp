#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the registered classes go here.
#include "anims/journal/JournalPictures.h"

namespace Anims {

void JImages::Register() { QUENLITH_ROWS_JImages(QUENLITH_REGISTER_ROW) }

} // namespace Anims
