#include "anims/minigames/CoinPianoPieces.h"
#include "anims/minigames/PuzzleBoards.h"
#include "anims/minigames/CounterfeitDoorPieces.h"
#include "anims/minigames/MailLettersMatchPieces.h"
#include "anims/minigames/PuzzleLayouts.h"
#include "anims/minigames/RadioHatAidPieces.h"
#include "anims/minigames/RushHourPhotoPieces.h"
#include "anims/minigames/SharedMinigameVisuals.h"
#include "anims/minigames/SlideTrunkPieces.h"
#include "anims/registry/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"

namespace Anims {

void MinigamesList::Register() { QUENLITH_ROWS_MinigamesList(QUENLITH_REGISTER_ROW) }

std::vector<CatalogueEntry> CatalogueParts::Minigames()
{
    return {
        QUENLITH_SHARED_MINIGAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_COIN_PIANO_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SLIDE_TRUNK_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SCREW_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SCALES_PART_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_COUNTERFEIT_DOOR_BOARDS(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_RADIO_HAT_AID_PIECES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_FIRST_AID_PIPES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_RUSH_HOUR_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PHOTO_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_MAIL_LETTERS_MATCH_PIECES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_MINIGAME_FRAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PUZZLE_BOARD_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PUZZLE_LAYOUT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
    };
}

} // namespace Anims
