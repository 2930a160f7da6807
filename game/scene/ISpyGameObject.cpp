#include "game/scene/ISpyGameObject.h"

Core::THolder<CISpyGameObject> CISpyGameObject::Create()
{
    return Core::THolder<CISpyGameObject>(new CISpyGameObject());
}
