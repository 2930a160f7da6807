/*
 * Fills the registry in two steps, first the catalogue's parts and then one registration function
 * for each name folder. Both steps pass functions rather than finished lists, so this unit enters
 * no class itself. HandOverCatalogue runs them in order, and the constant handedOverAtLoad calls
 * it during static initialization.
 */
#include "catalogue/HandOver.h"
#include "anims/registry/Catalogue.h"
#include "catalogue/CatalogueParts.h"

namespace Anims {

namespace {

void HandOverParts()
{
    // The parts are named without being called, so the builders of the entry lists are handed
    // over, not the lists. A new part must be added here too, or this unit will not pass it on.
    HandOverCatalogueParts({CatalogueParts::Controls,
                            CatalogueParts::SharedMinigameVisuals,
                            CatalogueParts::CoinPianoPieces,
                            CatalogueParts::SlideTrunkPieces,
                            CatalogueParts::CounterfeitDoorPieces,
                            CatalogueParts::RadioHatAidPieces,
                            CatalogueParts::RushHourPhotoPieces,
                            CatalogueParts::MailLettersMatchPieces,
                            CatalogueParts::Minigames,
                            CatalogueParts::Outros,
                            CatalogueParts::ComicPages,
                            CatalogueParts::Comics,
                            CatalogueParts::Ambience,
                            CatalogueParts::Menus,
                            CatalogueParts::Hud,
                            CatalogueParts::DialogLayouts,
                            CatalogueParts::Items,
                            CatalogueParts::Characters,
                            CatalogueParts::Insets,
                            CatalogueParts::Journal,
                            CatalogueParts::ShipMap});
}

void HandOverFolders()
{
    // Each function takes its own folder type by reference, so a function paired with the wrong
    // folder does not fit. A folder without a line here gets no registration from this unit.
    CutScenes::HandOverRegistration(&RegisterCutScenes);
    JImages::HandOverRegistration(&RegisterJImages);
    Animations::HandOverRegistration(&RegisterAnimations);
    AWD_NauticalLock::HandOverRegistration(&RegisterAWD_NauticalLock);
    PianoButtons::HandOverRegistration(&RegisterPianoButtons);
    SlideButtons::HandOverRegistration(&RegisterSlideButtons);
    FirstAidFitPipes::HandOverRegistration(&RegisterFirstAidFitPipes);
    RushHourPuzzle::HandOverRegistration(&RegisterRushHourPuzzle);
    FlashCards::HandOverRegistration(&RegisterFlashCards);
    MailSorting::HandOverRegistration(&RegisterMailSorting);
    MinigamesList::HandOverRegistration(&RegisterMinigamesList);
    Backs::HandOverRegistration(&RegisterBacks);
    InsetsAnim::HandOverRegistration(&RegisterInsetsAnim);
    JournalRecords::HandOverRegistration(&RegisterJournalRecords);
    Chapters::HandOverRegistration(&RegisterChapters);
    Items::HandOverRegistration(&RegisterItems);
    Characters::HandOverRegistration(&RegisterCharacters);
}

// As the library loads, before any program's own code runs. In a static link this unit is kept by
// the shell's call.
[[maybe_unused]] const bool handedOverAtLoad = (HandOverCatalogue(), true);

} // namespace

// The first run may come before namespace-scope objects of other units are constructed, so nothing
// reached from here may rely on them.
void HandOverCatalogue()
{
    HandOverParts();
    HandOverFolders();
}

} // namespace Anims
