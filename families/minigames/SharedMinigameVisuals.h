#pragma once
// The mini-game visuals that scene play, the HUD and the close-ups show: the task card's look, the
// ship name plate, the inventory lock's latch and the nautical lock's five tiles.
#include "anims/looks/SharedMinigameLooks.h"
#include "game/scene/ShopperCardBaseAnim.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

namespace Anims {

#define QUENLITH_SHOPPER_CARD_BODY \
    QUENLITH_ROLE_OVERRIDE(GetCaption, Core::CLabel, L"CaptionLabel") \
    void PlayRoll() override { PlayWindow(kRollStart, kRollEnd); } \
    void PlayUnroll() override { PlayWindow(kRollEnd, kUnrollEnd); } \
    QUENLITH_ROLE_OVERRIDE(GetPlate, Core::CSprite, L"Metal")

#define QUENLITH_SHARED_MINIGAME_CLASSES(X) \
    X(CShoperCardAnim, ISpy::CShopperCardBaseAnim, kShoperCardAnimLook, QUENLITH_SHOPPER_CARD_BODY) \
    X(CKorvaneToPellmor, Core::CAnimation, kKorvaneToPellmorLook) \
    X(Clatch, Core::CContainer, klatchLook) \
    X(CLockTile0, Core::CAnimation, kLockTile0Look) \
    X(CLockTile1, Core::CAnimation, kLockTile1Look) \
    X(CLockTile2, Core::CAnimation, kLockTile2Look) \
    X(CLockTile3, Core::CAnimation, kLockTile3Look) \
    X(CLockTile4, Core::CAnimation, kLockTile4Look)

QUENLITH_SHARED_MINIGAME_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
