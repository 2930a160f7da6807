#include "anims/registry/Folders.h"

#include "anims/ambience/Placeholders.h"

namespace Anims {

// One line per class of this folder, in registration order: AddClass<CClassName>();
void Animations::Register()
{
    AddClass<Crattle>();
    AddClass<Cpiano_rattle>();
    AddClass<CflyAway>();
}

} // namespace Anims
