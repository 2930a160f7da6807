#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/ambience/Placeholders.h"

namespace Anims {

void Animations::Register() { QUENLITH_ROWS_Animations(QUENLITH_REGISTER_ROW) }

} // namespace Anims
