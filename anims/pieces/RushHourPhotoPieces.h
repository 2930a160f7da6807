#pragma once
// The rush-hour ships, board back and cell square (reached by name through Anims::RushHourPuzzle),
// and the photo jigsaw's level cards (made through their own creators for the bake) and backgrounds.
#include "anims/looks/RushHourPhotoLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Container.h"

namespace Anims {

#define QUENLITH_RUSH_HOUR_PIECE_CLASSES(X) \
    X(Cship3right, Core::CContainer, kship3rightLook) \
    X(Cship3left, Core::CContainer, kship3leftLook) \
    X(Cship3down, Core::CContainer, kship3downLook) \
    X(Cship32right, Core::CContainer, kship32rightLook) \
    X(Cship2up, Core::CContainer, kship2upLook) \
    X(Cship2left, Core::CContainer, kship2leftLook) \
    X(Cship23up, Core::CContainer, kship23upLook) \
    X(Cship22up, Core::CContainer, kship22upLook) \
    X(CrushhourBack, Core::CContainer, krushhourBackLook) \
    X(CanimRushHourSlot, Core::CContainer, kanimRushHourSlotLook)

#define QUENLITH_PHOTO_PIECE_CLASSES(X) \
    X(CPhoto0, Core::CContainer, kPhoto0Look) \
    X(CPhoto1, Core::CContainer, kPhoto1Look) \
    X(CPhoto2, Core::CContainer, kPhoto2Look) \
    X(CphotopuzzleBack_0, Core::CContainer, kphotopuzzleBack_0Look) \
    X(CphotopuzzleBack_1, Core::CContainer, kphotopuzzleBack_1Look)

QUENLITH_RUSH_HOUR_PIECE_CLASSES(QUENLITH_DECLARE_GENERATED)
QUENLITH_PHOTO_PIECE_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
