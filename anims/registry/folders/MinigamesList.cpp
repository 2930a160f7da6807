#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
#include "anims/minigames/PuzzleLayouts.h"

namespace Anims {

void MinigamesList::Register() { QUENLITH_ROWS_MinigamesList(QUENLITH_REGISTER_ROW) }

} // namespace Anims
