#include "anims/pieces/MailLettersMatchPieces.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.

namespace Anims {

void RegisterMailSorting(MailSorting& into) { QUENLITH_ROWS_MailSorting(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::MailLettersMatchPieces()
{
    return {QUENLITH_MAIL_LETTERS_MATCH_PIECES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
