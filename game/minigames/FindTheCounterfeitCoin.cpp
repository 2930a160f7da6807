#include "game/minigames/FindTheCounterfeitCoin.h"
#include "anims/registry/Catalogue.h"
#include "core2/Animation.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include <string>

namespace Minigames {

CFindTheCounterfeitCoin::CFindTheCounterfeitCoin(const Core::Vector2& at, std::int32_t weight_) : weight(weight_)
{
    sprite = Anims::CreateCatalogued<Core::CAnimation>(L"CscalesCoin");
    sprite->SetPosition(at);
}

namespace {
constexpr char kMarkFont[] = "fonts/DialogText.bin";
constexpr std::uint32_t kMarkColour = 0xFF2A1E0Au; // dark on the coin's light face
constexpr float kMarkWidth = 40.0f;
} // namespace

void CFindTheCounterfeitCoin::Mark(std::int32_t number_)
{
    number = number_;
    if (!sprite) return;
    if (!mark) {
        mark = Core::CLabel::Create(Core::GetFont(kMarkFont), L"", 1, 6, kMarkColour, Core::CLabel::AlignCenter,
                                    Core::CLabel::AlignMiddle, kMarkWidth, false, true);
        if (!mark) return;
        // On the coin's own layer, added after its picture: drawn on it, and under a coin stacked on it.
        sprite->AddChild(Core::THolder<Core::CComponent>(mark));
    }
    mark->SetText(std::to_wstring(number_));
}

CFindTheCounterfeitCoin::~CFindTheCounterfeitCoin()
{
    if (sprite) sprite->Remove(false);
}

} // namespace Minigames
