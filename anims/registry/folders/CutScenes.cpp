/*
 * Registers the class of each live cut-scene row under its key, in row order.
 */
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
#include "anims/comics/CutScenes.h"

namespace Anims {

void CutScenes::Register() { QUENLITH_ROWS_CutScenes(QUENLITH_REGISTER_ROW) }

} // namespace Anims
