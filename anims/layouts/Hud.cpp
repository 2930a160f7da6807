#include "anims/layouts/Hud.h"

namespace Anims {

Core::THolder<Core::CContainer> MakeGameScreenLayout()
{
    Core::THolder<CGameScreen> screen(new CGameScreen);
    screen->Activate();
    return Core::THolder<Core::CContainer>(screen);
}

} // namespace Anims
