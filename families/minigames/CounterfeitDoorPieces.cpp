// The counterfeit door's pieces have no folder of their own, so their catalogue part is made here
// rather than in the unit that registers the puzzle layouts (which it would make twice as costly).
#include "families/minigames/CounterfeitDoorPieces.h"
#include "families/minigames/MinigameParts.h"

namespace Anims {

std::vector<CatalogueEntry> CatalogueParts::CounterfeitDoorPieces()
{
    // One list a line (the empty comments keep the formatter from running them together).
    return {
        QUENLITH_SCREW_CLASSES(QUENLITH_CATALOGUE_ENTRY)           //
        QUENLITH_SCALES_PART_CLASSES(QUENLITH_CATALOGUE_ENTRY)     //
        QUENLITH_COUNTERFEIT_DOOR_BOARDS(QUENLITH_CATALOGUE_ENTRY) //
    };
}

} // namespace Anims
