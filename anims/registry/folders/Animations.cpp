#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the registered classes go here.
#include "anims/ambience/Placeholders.h"

namespace Anims {

void Animations::Register() { QUENLITH_ROWS_Animations(QUENLITH_REGISTER_ROW) }

} // namespace Anims
