/*
 * Builds a tile as a card picture with its text as a child label, then retints or rewrites it on
 * request. When the card cannot be made, the tile keeps its text alone and later calls skip the
 * drawing.
 */
#include "game/minigames/Letter.h"
#include "anims/registry/Folders.h"
#include "core2/FontCache.h"
#include "core2/Sprite.h"
#include "game/minigames/GameRand.h"

namespace Minigames {

namespace {

constexpr std::int32_t kCardLooks = 6;

} // namespace

CLetter::CLetter(const std::wstring& value, const Core::Vector2& at) : text(value)
{
    // Takes one draw from the shared generator: a draw of 41 gives "Letter_5".
    picture = Anims::FlashCards::TryCreate("Letter_" + std::to_string(GameRand() % kCardLooks));
    if (!picture) return;
    label = Core::CLabel::Create(Core::GetFont(kFont), text, 1, 6, 0xFFFFFFFFu, Core::CLabel::AlignCenter,
                                 Core::CLabel::AlignMiddle, 0.0f, false, false);
    if (label) {
        label->SetScaleXY(2, 2);
        label->SetPositionXY(0, 0);
        picture->AddChild(label);
    }
    picture->SetPosition(at);
}

CLetter::~CLetter()
{
    if (picture) picture->Remove(false);
}

void CLetter::SetLook(std::int32_t state)
{
    // Only the front child is tinted, and only when it is a sprite; otherwise the colours stay.
    if (state < Wrong || state > Right || !picture || picture->GetChildren().empty()) return;
    auto sprite = Core::DynamicCast<Core::CSprite>(picture->GetChildren().front());
    if (!sprite) return;
    sprite->SetColor(state == Wrong ? kWrongTint : state == Chosen ? kChosenTint : kRightTint);
}

void CLetter::SetText(const std::wstring& value)
{
    text = value;
    if (label) label->SetText(value);
}

} // namespace Minigames
