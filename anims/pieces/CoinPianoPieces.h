#pragma once
// The coin faces and board (the board and the trunk lock's coin places serve other puzzles too)
// and the piano lock's board, three key looks and key glow.
#include "anims/looks/CoinPianoPieceLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"

namespace Anims {

#define QUENLITH_COIN_PIANO_PIECE_CLASSES(X) \
    X(CPuzzleCoin0, Core::CAnimation, kPuzzleCoin0Look) \
    X(CPuzzleCoin1, Core::CAnimation, kPuzzleCoin1Look) \
    X(CCoinBack, Core::CContainer, kCoinBackLook) \
    X(CCircleCoinSmall, Core::CContainer, kCircleCoinSmallLook) \
    X(CPianoLockBack, Core::CContainer, kPianoLockBackLook) \
    X(Cpianoglow, Core::CContainer, kpianoglowLook) \
    X(Cpianobutton0, Core::CContainer, kpianobutton0Look) \
    X(Cpianobutton1, Core::CContainer, kpianobutton1Look) \
    X(Cpianobutton2, Core::CContainer, kpianobutton2Look)

QUENLITH_COIN_PIANO_PIECE_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
