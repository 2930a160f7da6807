/*
 * Gives a coin the picture of its face and detaches that picture when the coin is destroyed;
 * adding it to a board is left to the caller.
 */
#include "game/minigames/CoinPuzzle.h"
#include "anims/pieces/CoinPianoPieces.h"

namespace Minigames {

CCoinPuzzle::CCoinPuzzle(bool kind_, std::int32_t slot_, std::int32_t homeSlot_)
    : kind(kind_), slot(slot_), homeSlot(homeSlot_)
{
    if (kind) {
        picture = Anims::CPuzzleCoin1::Create();
    } else {
        picture = Anims::CPuzzleCoin0::Create();
    }
}

CCoinPuzzle::~CCoinPuzzle()
{
    if (picture) picture->Remove(false);
}

void CCoinPuzzle::SetPosition(const Core::Vector2& at) { picture->SetPosition(at); }

} // namespace Minigames
