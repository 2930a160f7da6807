// The puzzle layouts with their frame and boards. The puzzles' pieces are catalogued with their
// folders' registrations, the counterfeit door's (no folder of their own) in their family's unit.
#include "families/minigames/PuzzleBoards.h"
#include "families/minigames/PuzzleLayouts.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"

namespace Anims {

void RegisterMinigamesList(MinigamesList& into) { QUENLITH_ROWS_MinigamesList(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::Minigames()
{
    return {QUENLITH_MINIGAME_FRAME_CLASSES(QUENLITH_CATALOGUE_ENTRY) QUENLITH_PUZZLE_BOARD_CLASSES(
        QUENLITH_CATALOGUE_ENTRY) QUENLITH_PUZZLE_LAYOUT_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
