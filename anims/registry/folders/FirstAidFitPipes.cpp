#include "anims/minigames/RadioHatAidPieces.h"
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.

namespace Anims {

void FirstAidFitPipes::Register() { QUENLITH_ROWS_FirstAidFitPipes(QUENLITH_REGISTER_ROW) }

} // namespace Anims
