/*
 * Enters the classes of one name folder and lists the ambience classes for the catalogue. Both
 * functions are expansions of macro lists: a list applies the macro it is given to its classes, so
 * a class is added in its list and not here. The headers above must declare the classes that the
 * rows name.
 */
#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the registered classes go here.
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
#include "anims/journal/JournalPictures.h"
#include "anims/registry/CatalogueParts.h"

namespace Anims {

void Backs::Register() { QUENLITH_ROWS_Backs(QUENLITH_REGISTER_ROW) }

std::vector<CatalogueEntry> CatalogueParts::Ambience()
{
    // The groups stand side by side without commas, so the expanded entries must bring their own.
    // The order of the groups is the order of the returned entries, and each call builds a new
    // vector.
    return {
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
    };
}

} // namespace Anims
