#include "anims/registry/Catalogue.h"
#include "anims/insets/DialogLooks.h"
#include "anims/insets/Items.h"
#include "anims/insets/Portraits.h"
#include "anims/layouts/Anchors.h"
#include "anims/layouts/Buttons.h"
#include "anims/layouts/Cursors.h"
#include "anims/layouts/FrontEndScreens.h"
#include "anims/layouts/Hud.h"
#include "anims/layouts/Dialogs.h"
#include "anims/layouts/ListControls.h"
#include "anims/layouts/MainMenu.h"
#include "anims/layouts/Toggles.h"
#include "anims/minigames/CoinPianoPieces.h"
#include "anims/minigames/CounterfeitDoorPieces.h"
#include "anims/minigames/MinigamesAnim.h"
#include "anims/minigames/PuzzleLayouts.h"
#include "anims/minigames/SharedMinigameVisuals.h"
#include "anims/comics/CutScenes.h"
#include "anims/comics/Outros.h"
#include "anims/ambience/BaggageLights.h"
#include "anims/ambience/DeckLights.h"
#include "anims/ambience/Dog.h"
#include "anims/ambience/FirstClassLights.h"
#include "anims/ambience/InsetLights.h"
#include "anims/ambience/Lights.h"
#include "anims/ambience/MailRoomLights.h"
#include "anims/ambience/ParticleEmitters.h"
#include "anims/ambience/ParticleHolders.h"
#include "anims/ambience/Placeholders.h"
#include "anims/ambience/PullBell.h"
#include "anims/ambience/RoomLights.h"
#include "anims/ambience/SeaShadow.h"
#include "anims/insets/Insets.h"

namespace Anims {

// One line per family declaration list.
const std::vector<CatalogueEntry>& Catalogue()
{
    static const std::vector<CatalogueEntry> entries = {
        QUENLITH_CURSOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_ANCHOR_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_BUTTON_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_TOGGLE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_LIST_CONTROL_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_LIST_BOX_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SHARED_MINIGAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_COIN_PIANO_PIECE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SCREW_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SCALES_PART_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_COUNTERFEIT_DOOR_BOARDS(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_MINIGAME_FRAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PUZZLE_LAYOUT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_OUTRO_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_COMIC_PAGE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_COMIC_BOARD_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_CUT_SCENE_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PARTICLE_EMITTER_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PARTICLE_HOLDER_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PLACEHOLDER_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_DOG_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_SEA_SHADOW_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_ROOM_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_PULL_BELL_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_MAIL_ROOM_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_INSET_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_DECK_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_FIRST_CLASS_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_BAGGAGE_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_MAIN_MENU_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_MAIN_MENU_LAYOUTS(QUENLITH_LAYOUT_CATALOGUE_ENTRY)
        QUENLITH_LOADING_BAR_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_FRONT_END_LAYOUTS(QUENLITH_LAYOUT_CATALOGUE_ENTRY)
        QUENLITH_HUD_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_INVENTORY_PANEL_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_GAME_SCREEN_ENTRY
        QUENLITH_DIALOG_LAYOUT_CLASSES(QUENLITH_CATALOGUE_PLAIN_LAYOUT)
        QUENLITH_ITEM_CLASSES(QUENLITH_FACTORY_CATALOGUE_ENTRY)
        QUENLITH_PORTRAIT_CLASSES(QUENLITH_FACTORY_CATALOGUE_ENTRY)
        QUENLITH_DIALOG_CLASSES(QUENLITH_FACTORY_CATALOGUE_ENTRY)
        QUENLITH_INSET_FRAME_CLASSES(QUENLITH_CATALOGUE_ENTRY)
        QUENLITH_INSET_CLASSES(QUENLITH_CATALOGUE_ENTRY)
    };
    return entries;
}

const CatalogueEntry* FindInCatalogue(std::wstring_view name)
{
    for (const CatalogueEntry& entry : Catalogue())
        if (entry.className == name || AssetNameOf(entry.className) == name) return &entry;
    return nullptr;
}

} // namespace Anims
