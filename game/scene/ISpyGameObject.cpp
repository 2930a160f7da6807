/*
 * Hands out each new scene object already owned by a holder.
 */
#include "game/scene/ISpyGameObject.h"

namespace ISpy {

Core::THolder<CISpyGameObject> CISpyGameObject::Create()
{
    return Core::THolder<CISpyGameObject>(new CISpyGameObject());
}

} // namespace ISpy
