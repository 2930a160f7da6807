#include "anims/registry/Folders.h"

namespace Anims {

// One line per class of this folder, in registration order: AddClass<CClassName>();
void PianoButtons::Register() {}

} // namespace Anims
