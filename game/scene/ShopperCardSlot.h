/*
 * Pairs a position and layer with the card shown there and the state of its glow; the owner fills
 * it with SetCard, drives the fade with UpdateHighlight and empties it with ClearCard, and a null
 * card means the place is free.
 */
#pragma once
// One of the six card places of the HUD panel, with the glow that marks it during the hint choice.
#include "core2/Sprite.h"
#include "game/scene/ShopperCard.h"
#include <cstdint>

namespace ISpy {

class CShopperCardSlot : public Core::CRefCount {
public:
    CShopperCardSlot(float x, float y, std::int32_t layer);
    ~CShopperCardSlot() override;

    void UpdateHighlight(float dt);
    void SetCard(Core::THolder<CShopperCard> card);
    void ClearCard();
    // Only stores the position: a look already shown stays put, and the next card shown here takes
    // the new place.
    void MoveTo(float x_, float y_)
    {
        x = x_;
        y = y_;
    }
    void SetHighlightAlpha(float alpha);
    void FadeIn();
    void FadeOut();
    void StopFading();

    const Core::THolder<CShopperCard>& GetCard() const { return card; }
    const Core::THolder<Core::CSprite>& GetHighlight() const { return highlight; }
    bool IsFadingIn() const { return fadingIn; }
    bool IsFadingOut() const { return fadingOut; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    std::int32_t GetLayer() const { return layer; }

private:
    // The alpha a full fade-in reaches; SetHighlightAlpha can go beyond it.
    float maxAlpha = 0.35f;
    float fadeTime = 0.0f;
    bool fadingIn = false;
    bool fadingOut = false;
    Core::THolder<Core::CSprite> highlight;
    Core::THolder<CShopperCard> card;
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t layer = 0;
};

} // namespace ISpy
