#include "anims/minigames/CoinPianoPieces.h"
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.

namespace Anims {

void PianoButtons::Register() { QUENLITH_ROWS_PianoButtons(QUENLITH_REGISTER_ROW) }

} // namespace Anims
