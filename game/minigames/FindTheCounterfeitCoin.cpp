#include "game/minigames/FindTheCounterfeitCoin.h"
#include "anims/registry/Catalogue.h"
#include "core2/Animation.h"

namespace Minigames {

CFindTheCounterfeitCoin::CFindTheCounterfeitCoin(const Core::Vector2& at, std::int32_t weight_) : weight(weight_)
{
    sprite = Anims::CreateCatalogued<Core::CAnimation>(L"CscalesCoin");
    sprite->SetPosition(at);
}

CFindTheCounterfeitCoin::~CFindTheCounterfeitCoin()
{
    if (sprite) sprite->Remove(false);
}

} // namespace Minigames
