#include "game/minigames/FindTheCounterfeitCoin.h"
#include "anims/minigames/CounterfeitDoorPieces.h"

CFindTheCounterfeitCoin::CFindTheCounterfeitCoin(const Core::Vector2& at, std::int32_t weight_) : weight(weight_)
{
    sprite = Anims::CscalesCoin::Create();
    sprite->SetPosition(at);
}

CFindTheCounterfeitCoin::~CFindTheCounterfeitCoin()
{
    if (sprite) sprite->Remove(false);
}
