#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.
#include "anims/insets/Portraits.h"

namespace Anims {

void Characters::Register() { QUENLITH_ROWS_Characters(QUENLITH_REGISTER_ROW) }

} // namespace Anims
