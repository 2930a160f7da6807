// The comic pages' catalogue: made nowhere else in the game library, and kept out of the cut
// scenes' unit, which would otherwise instantiate every comic class at once.
#include "families/comics/ComicPages.h"
#include "families/comics/ComicParts.h"

namespace Anims {

std::vector<CatalogueEntry> CatalogueParts::ComicPages()
{
    return {QUENLITH_COMIC_PAGE_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
