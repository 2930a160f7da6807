#pragma once
// The dialog portraits, one class per speaker id. Factories only; a new portrait stands on the
// right and off stage (the base's own start).
#include "anims/controls/Anchors.h"
#include "anims/looks/PortraitLooks.h"
#include "anims/registry/Generated.h"
#include "game/scene/DlgCharacter.h"

// The X lists stay in the columns they are written in.
// clang-format off
#define QUENLITH_PORTRAIT_BODY                                                                        \
    Core::THolder<Core::CComponent> GetMouth() override { return GetRole(L"Mouth"); }

#define QUENLITH_PORTRAIT(Y, id) Y(C##id, ISpy::CDlgCharacter, k##id##PortraitLook, QUENLITH_PORTRAIT_BODY)

// Y(Name, Base, Look, body) for the 19 portraits, in the folder's order.
#define QUENLITH_PORTRAIT_CLASSES(Y)                                                                  \
    QUENLITH_PORTRAIT(Y, WILLIAMTULLIMER) QUENLITH_PORTRAIT(Y, SOPHIAASHCOMBE)                        \
    QUENLITH_PORTRAIT(Y, RICHARDBARTHOLOMEW) QUENLITH_PORTRAIT(Y, PURSERDUNSTERY)                     \
    QUENLITH_PORTRAIT(Y, PROFESSORKELLGARDSCENE) QUENLITH_PORTRAIT(Y, PROFESSORKELLGARD)              \
    QUENLITH_PORTRAIT(Y, PLAYER) QUENLITH_PORTRAIT(Y, OFFICERTALBROOK)                                \
    QUENLITH_PORTRAIT(Y, OFFICERWENDLOW) QUENLITH_PORTRAIT(Y, MRSAMBERLINE)                           \
    QUENLITH_PORTRAIT(Y, MILESPETTIGROVE) QUENLITH_PORTRAIT(Y, JIMMYBRACKNEYSCENE)                    \
    QUENLITH_PORTRAIT(Y, JIMMYBRACKNEY) QUENLITH_PORTRAIT(Y, FENWOLD)                                 \
    QUENLITH_PORTRAIT(Y, DAISYVENSTRY) QUENLITH_PORTRAIT(Y, CHARLESQUARRIN)                           \
    QUENLITH_PORTRAIT(Y, CAPTAINPENRICK) QUENLITH_PORTRAIT(Y, TIBERIOSCENE)                           \
    QUENLITH_PORTRAIT(Y, TIBERIO)

namespace Anims {

QUENLITH_PORTRAIT_CLASSES(QUENLITH_DECLARE_FACTORY_ONLY)

} // namespace Anims
// clang-format on
