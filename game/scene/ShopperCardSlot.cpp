/*
 * Holds one card and fades a glow that hangs on that card's look. FadeIn, FadeOut and StopFading
 * only switch two flags; UpdateHighlight moves the shared fadeTime and turns it into an alpha.
 * SetCard hangs the glow on the new look and ClearCard takes it off again, so one sprite serves
 * each card in turn.
 */
#include "game/scene/ShopperCardSlot.h"

#include <algorithm>

namespace ISpy {

namespace {
constexpr const char* kGlowPicture = "images/ui/gamewindow/planka_glow.png";
constexpr float kFadeDuration = 0.3f;
constexpr std::int32_t kHighlightLayer = 100000;
} // namespace

CShopperCardSlot::CShopperCardSlot(float x_, float y_, std::int32_t layer_) : x(x_), y(y_), layer(layer_)
{
    Core::THolder<Core::CTextureResource> glow = Core::CTextureResource::Create(
        kGlowPicture, Core::Rect(), Core::CTextureResource::HitNever, AddressClamp, AddressClamp);
    highlight = Core::CSprite::Create(glow, 1, 6, 0xFFFFFFFFu);
    if (!highlight) return;
    highlight->SetScaleXY(236.0f, 54.0f);
    highlight->SetAlpha(0.0f);
    highlight->SetLayer(kHighlightLayer);
}

CShopperCardSlot::~CShopperCardSlot()
{
    // The glow belongs to the slot, not to the card look it sits on.
    if (highlight) highlight->Remove(false);
}

// fadeTime runs between 0 and 0.3 both ways, so a fade turned round midway goes on from where it
// stands. At 0.15 the alpha is 0.15 / 0.3 * 0.35 = 0.175.
void CShopperCardSlot::UpdateHighlight(float dt)
{
    if (fadingIn) {
        fadeTime = std::min(fadeTime + dt, kFadeDuration);
        if (fadeTime >= kFadeDuration) fadingIn = false;
        SetHighlightAlpha(fadeTime / kFadeDuration * maxAlpha);
    } else if (fadingOut) {
        fadeTime = std::max(fadeTime - dt, 0.0f);
        if (fadeTime <= 0.0f) fadingOut = false;
        SetHighlightAlpha(fadeTime / kFadeDuration * maxAlpha);
    }
}

void CShopperCardSlot::SetHighlightAlpha(float alpha)
{
    if (highlight) highlight->SetAlpha(alpha);
}

void CShopperCardSlot::FadeIn()
{
    fadingIn = true;
    fadingOut = false;
}

void CShopperCardSlot::FadeOut()
{
    fadingIn = false;
    fadingOut = true;
}

void CShopperCardSlot::StopFading()
{
    fadingIn = false;
    fadingOut = false;
}

void CShopperCardSlot::SetCard(Core::THolder<CShopperCard> card_)
{
    card = std::move(card_);
    // The choice makes a temporary holder, which the const reference keeps alive to the end of the
    // method.
    const auto& look = card ? card->GetLook() : Core::THolder<CShopperCardBaseAnim>();
    if (!look) return;
    look->SetLayer(layer);
    if (highlight) look->AddChild(highlight);
}

void CShopperCardSlot::ClearCard()
{
    if (card && card->GetLook()) {
        // The glow comes off before the look goes, so it is free for the next card.
        if (highlight) highlight->Remove(false);
        card->GetLook()->Remove(false);
    }
    card = nullptr;
}

} // namespace ISpy
