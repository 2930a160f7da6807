#pragma once
// The catalogue's parts in its order. Each is defined beside the code that already makes its
// classes (a folder's registration or the family's own source), so that they are compiled once
// and no one unit instantiates every family.
#include "anims/registry/Generated.h"
#include <vector>

namespace Anims::CatalogueParts {

std::vector<CatalogueEntry> Controls();               // anims/controls/ControlCatalogue.cpp
std::vector<CatalogueEntry> SharedMinigameVisuals();  // catalogue/AWD_NauticalLock.cpp
std::vector<CatalogueEntry> CoinPianoPieces();        // catalogue/PianoButtons.cpp
std::vector<CatalogueEntry> SlideTrunkPieces();       // catalogue/SlideButtons.cpp
std::vector<CatalogueEntry> CounterfeitDoorPieces();  // families/minigames/CounterfeitDoorPieces.cpp
std::vector<CatalogueEntry> RadioHatAidPieces();      // catalogue/FirstAidFitPipes.cpp
std::vector<CatalogueEntry> RushHourPhotoPieces();    // catalogue/RushHourPuzzle.cpp
std::vector<CatalogueEntry> MailLettersMatchPieces(); // catalogue/MailSorting.cpp
std::vector<CatalogueEntry> Minigames();              // catalogue/MinigamesList.cpp
std::vector<CatalogueEntry> Outros();                 // catalogue/CutScenes.cpp
std::vector<CatalogueEntry> ComicPages();             // families/comics/ComicPages.cpp
std::vector<CatalogueEntry> Comics();                 // catalogue/CutScenes.cpp
std::vector<CatalogueEntry> Ambience();               // catalogue/Backs.cpp
std::vector<CatalogueEntry> Menus();                  // families/layouts/MenuCatalogue.cpp
std::vector<CatalogueEntry> Hud();                    // families/layouts/Hud.cpp
std::vector<CatalogueEntry> DialogLayouts();          // families/layouts/DialogCatalogue.cpp
std::vector<CatalogueEntry> Items();                  // catalogue/Items.cpp
std::vector<CatalogueEntry> Characters();             // catalogue/Characters.cpp
std::vector<CatalogueEntry> Insets();                 // catalogue/InsetsAnim.cpp
std::vector<CatalogueEntry> Journal();                // catalogue/JournalRecords.cpp
std::vector<CatalogueEntry> ShipMap();                // catalogue/Chapters.cpp

} // namespace Anims::CatalogueParts
