#include "anims/registry/Folders.h"
#include "catalogue/CatalogueParts.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/ambience/Placeholders.h"

namespace Anims {

void RegisterAnimations(Animations& into) { QUENLITH_ROWS_Animations(QUENLITH_REGISTER_ROW); }

} // namespace Anims
