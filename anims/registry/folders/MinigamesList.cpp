// The puzzle layouts with their frame and boards, and the counterfeit door's pieces (no folder of
// their own). The other puzzles' pieces are catalogued with their folders' registrations.
#include "anims/minigames/CounterfeitDoorPieces.h"
#include "anims/minigames/PuzzleBoards.h"
#include "anims/minigames/PuzzleLayouts.h"
#include "anims/registry/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"

namespace Anims {

void MinigamesList::Register() { QUENLITH_ROWS_MinigamesList(QUENLITH_REGISTER_ROW) }

std::vector<CatalogueEntry> CatalogueParts::CounterfeitDoorPieces()
{
    return {
        QUENLITH_SCREW_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SCALES_PART_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_COUNTERFEIT_DOOR_BOARDS(QUENLITH_CATALOGUE_ENTRY)
    };
}

std::vector<CatalogueEntry> CatalogueParts::Minigames()
{
    return {
        QUENLITH_MINIGAME_FRAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PUZZLE_BOARD_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PUZZLE_LAYOUT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
    };
}

} // namespace Anims
