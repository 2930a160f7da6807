#include "anims/registry/Folders.h"
#include "catalogue/CatalogueParts.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/journal/JournalPictures.h"

namespace Anims {

void RegisterJImages(JImages& into) { QUENLITH_ROWS_JImages(QUENLITH_REGISTER_ROW); }

} // namespace Anims
