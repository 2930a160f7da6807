/*
 * Enters the journal's record classes under their keys and builds the catalogue entries of its
 * pages, notes, images, box sheets and oil lamps.
 */
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/journal/JournalPages.h"
#include "families/journal/JournalPictures.h"
#include "catalogue/CatalogueParts.h"

namespace Anims {

// A row expands to a call on into, so the parameter must keep that name.
void RegisterJournalRecords(JournalRecords& into) { QUENLITH_ROWS_JournalRecords(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::Journal()
{
    return {QUENLITH_JOURNAL_PAGE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                QUENLITH_JOURNAL_NOTE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                    QUENLITH_JOURNAL_IMAGE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                        QUENLITH_BOX_SHEET_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                            QUENLITH_OIL_LAMP_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
