#include "game/scene/ShopperCardBaseAnim.h"

void CShopperCardBaseAnim::PlayWindow(float start, float end)
{
    SetStart(start);
    SetEnd(end);
    SetLoops(0);
    SetPingPong(false);
    Play();
}
