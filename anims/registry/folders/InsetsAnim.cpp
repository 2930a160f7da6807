#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.
#include "anims/insets/Insets.h"

namespace Anims {

void InsetsAnim::Register() { QUENLITH_ROWS_InsetsAnim(QUENLITH_REGISTER_ROW) }

} // namespace Anims
