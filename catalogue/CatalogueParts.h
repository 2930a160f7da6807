#pragma once
// The catalogue's parts in its order, and the registrations of the seventeen name folders. Each is
// defined beside the code that already makes its classes (a folder's registration or the family's
// own source), so that they are compiled once and no one unit instantiates every family; the
// catalogue hands them to the registry at start-up (HandOver.h). The parts defined on a lower
// floor are declared there too, for their own sources.
#include "anims/registry/Folders.h"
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

namespace Anims {

// Each in catalogue/<Folder>.cpp, from the folder's rows.
void RegisterCutScenes(CutScenes& into);
void RegisterJImages(JImages& into);
void RegisterAnimations(Animations& into);
void RegisterAWD_NauticalLock(AWD_NauticalLock& into);
void RegisterPianoButtons(PianoButtons& into);
void RegisterSlideButtons(SlideButtons& into);
void RegisterFirstAidFitPipes(FirstAidFitPipes& into);
void RegisterRushHourPuzzle(RushHourPuzzle& into);
void RegisterFlashCards(FlashCards& into);
void RegisterMailSorting(MailSorting& into);
void RegisterMinigamesList(MinigamesList& into);
void RegisterBacks(Backs& into);
void RegisterInsetsAnim(InsetsAnim& into);
void RegisterJournalRecords(JournalRecords& into);
void RegisterChapters(Chapters& into);
void RegisterItems(Items& into);
void RegisterCharacters(Characters& into);

} // namespace Anims
