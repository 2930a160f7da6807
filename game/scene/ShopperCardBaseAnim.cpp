/*
 * Playback settings left by an earlier window are replaced before Play starts.
 */
#include "game/scene/ShopperCardBaseAnim.h"

namespace ISpy {

void CShopperCardBaseAnim::PlayWindow(float start, float end)
{
    SetStart(start);
    SetEnd(end);
    SetLoops(0);
    SetPingPong(false);
    Play();
}

} // namespace ISpy
