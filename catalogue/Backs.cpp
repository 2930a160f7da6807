/*
 * Registers the rows of the Backs folder and builds the ambience part of the catalogue, both by
 * expanding macro lists. The two are separate paths: one works on the folder object passed in, the
 * other returns a fresh vector. Neither keeps state in this unit.
 */
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"
// The declarations of the registered classes go here.
#include "families/ambience/BaggageLights.h"
#include "families/ambience/DeckLights.h"
#include "families/ambience/Dog.h"
#include "families/ambience/FirstClassLights.h"
#include "families/ambience/InsetLights.h"
#include "families/ambience/Lights.h"
#include "families/ambience/MailRoomLights.h"
#include "families/ambience/ParticleEmitters.h"
#include "families/ambience/ParticleHolders.h"
#include "families/ambience/Placeholders.h"
#include "families/ambience/PullBell.h"
#include "families/ambience/RoomLights.h"
#include "families/ambience/SeaShadow.h"
#include "families/journal/JournalPictures.h"
#include "catalogue/CatalogueParts.h"

namespace Anims {

// Applies the register macro to the 71 rows from WR_Spark down to BD_light. The folder object is
// not passed to the macro, so any use of it there depends on the parameter name.
void RegisterBacks(Backs& into) { QUENLITH_ROWS_Backs(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::Ambience()
{
    // No commas stand between the lists, so the expanded entries must bring their own. The vector
    // keeps this order, particle emitters first and baggage lights last.
    return {QUENLITH_PARTICLE_EMITTER_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                QUENLITH_PARTICLE_HOLDER_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                    QUENLITH_PLACEHOLDER_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                        QUENLITH_DOG_CLASSES(QUENLITH_CATALOGUE_ENTRY) QUENLITH_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                            QUENLITH_SEA_SHADOW_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                                QUENLITH_ROOM_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                                    QUENLITH_PULL_BELL_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                                        QUENLITH_MAIL_ROOM_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                                            QUENLITH_INSET_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                                                QUENLITH_DECK_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                                                    QUENLITH_FIRST_CLASS_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)
                                                        QUENLITH_BAGGAGE_LIGHT_CLASSES(QUENLITH_CATALOGUE_ENTRY)};
}

} // namespace Anims
