#include "anims/registry/Folders.h"
#include "anims/registry/folders/RegisterRows.h"
// The declarations of the classes whose rows are live go here.
#include "anims/ambience/BaggageLights.h"
#include "anims/ambience/DeckLights.h"
#include "anims/ambience/Dog.h"
#include "anims/ambience/FirstClassLights.h"
#include "anims/ambience/InsetLights.h"
#include "anims/ambience/Lights.h"
#include "anims/ambience/MailRoomLights.h"
#include "anims/ambience/ParticleHolders.h"
#include "anims/ambience/PullBell.h"
#include "anims/ambience/RoomLights.h"

namespace Anims {

void Backs::Register() { QUENLITH_ROWS_Backs(QUENLITH_REGISTER_ROW) }

} // namespace Anims
