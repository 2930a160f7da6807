#include "anims/minigames/SlideTrunkPieces.h"
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.

namespace Anims {

void SlideButtons::Register() { QUENLITH_ROWS_SlideButtons(QUENLITH_REGISTER_ROW) }

} // namespace Anims
