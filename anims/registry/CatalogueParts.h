#pragma once
// The catalogue's parts in its order. Each is defined beside the code that already makes its
// classes (a folder's registration or the family's own source), so that they are compiled once
// and no one unit instantiates every family.
#include "anims/registry/Generated.h"
#include <vector>

namespace Anims::CatalogueParts {

std::vector<CatalogueEntry> Controls();      // anims/layouts/ControlCatalogue.cpp
std::vector<CatalogueEntry> SharedMinigameVisuals(); // folders/AWD_NauticalLock.cpp
std::vector<CatalogueEntry> CoinPianoPieces();       // folders/PianoButtons.cpp
std::vector<CatalogueEntry> SlideTrunkPieces();      // folders/SlideButtons.cpp
std::vector<CatalogueEntry> CounterfeitDoorPieces(); // anims/minigames/CounterfeitDoorPieces.cpp
std::vector<CatalogueEntry> RadioHatAidPieces();     // folders/FirstAidFitPipes.cpp
std::vector<CatalogueEntry> RushHourPhotoPieces();   // folders/RushHourPuzzle.cpp
std::vector<CatalogueEntry> MailLettersMatchPieces(); // folders/MailSorting.cpp
std::vector<CatalogueEntry> Minigames();     // folders/MinigamesList.cpp
std::vector<CatalogueEntry> Outros();        // folders/CutScenes.cpp
std::vector<CatalogueEntry> ComicPages();    // anims/comics/ComicPages.cpp
std::vector<CatalogueEntry> Comics();        // folders/CutScenes.cpp
std::vector<CatalogueEntry> Ambience();      // folders/Backs.cpp
std::vector<CatalogueEntry> Menus();         // anims/layouts/MenuCatalogue.cpp
std::vector<CatalogueEntry> Hud();           // anims/layouts/Hud.cpp
std::vector<CatalogueEntry> DialogLayouts(); // anims/layouts/DialogCatalogue.cpp
std::vector<CatalogueEntry> Items();         // folders/Items.cpp
std::vector<CatalogueEntry> Characters();    // folders/Characters.cpp
std::vector<CatalogueEntry> Insets();        // folders/InsetsAnim.cpp
std::vector<CatalogueEntry> Journal();       // folders/JournalRecords.cpp
std::vector<CatalogueEntry> ShipMap();       // folders/Chapters.cpp

} // namespace Anims::CatalogueParts
