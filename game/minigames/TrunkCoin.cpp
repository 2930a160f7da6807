#include "game/minigames/TrunkCoin.h"
#include "anims/pieces/SlideTrunkPieces.h"

namespace Minigames {

CCoin::CCoin(std::uint8_t kind_) : kind(kind_)
{
    if (kind != 0)
        picture = Anims::Ctrunkcoin1::Create();
    else
        picture = Anims::Ctrunkcoin2::Create();
}

CCoin::~CCoin()
{
    if (picture) picture->Remove(false);
}

void CCoin::SetPosition(const Core::Vector2& at)
{
    if (picture) picture->SetPosition(at);
}

} // namespace Minigames
