#include "anims/minigames/SharedMinigameVisuals.h"
#include "anims/registry/Folders.h"

namespace Anims {

// One line per class of this folder, in registration order: AddClass<CClassName>();
void AWD_NauticalLock::Register()
{
    AddClass<CLockTile4>();
    AddClass<CLockTile3>();
    AddClass<CLockTile2>();
    AddClass<CLockTile1>();
    AddClass<CLockTile0>();
}

} // namespace Anims
