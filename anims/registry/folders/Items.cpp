#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.
#include "anims/insets/Items.h"

namespace Anims {

void Items::Register() { QUENLITH_ROWS_Items(QUENLITH_REGISTER_ROW) }

} // namespace Anims
