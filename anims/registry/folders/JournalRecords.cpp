#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.

namespace Anims {

void JournalRecords::Register() { QUENLITH_ROWS_JournalRecords(QUENLITH_REGISTER_ROW) }

} // namespace Anims
