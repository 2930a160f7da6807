/*
 * Builds the CGameScreen layout and hands it out as a plain container.
 */
#include "anims/layouts/Hud.h"

namespace Anims {

Core::THolder<Core::CContainer> MakeGameScreenLayout()
{
    return CreateLayoutAsContainer<CGameScreen>();
}

} // namespace Anims
