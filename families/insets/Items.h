#pragma once
// The inventory item pictures and the bare item base. Factories only: every child exists when the
// factory returns, and none of them ever waits in the warm-up queue.
#include "anims/controls/Anchors.h"
#include "anims/looks/ItemLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Container.h"
#include "game/scene/InventoryItem.h"

// X(Y, id) for each of the 79 item pictures, in alphabetical order of ids.
// The X lists stay in the columns they are written in.
// clang-format off
#define QUENLITH_ITEM_IDS(X, Y) \
    X(Y, attachekey) X(Y, axe) X(Y, bell) X(Y, binoculars) X(Y, blueprints) X(Y, broken_handle) \
    X(Y, clamp) X(Y, coin) X(Y, condenser) X(Y, controlstick) X(Y, copperpot) X(Y, crowbar) \
    X(Y, earring) X(Y, firelog) X(Y, firstaidkit) X(Y, fishinghook) X(Y, fishingline) \
    X(Y, fishingline1) X(Y, fishinglinehook) X(Y, fishingrod) X(Y, fishingrodfull) \
    X(Y, fishingrodline) X(Y, footlockerkey) X(Y, forceps) X(Y, gauze) X(Y, gmlletter) \
    X(Y, hammer) X(Y, hammerhandle) X(Y, hammerhead) X(Y, hat) X(Y, key) X(Y, kindling) \
    X(Y, knife) X(Y, lampfull) X(Y, lamppiece1) X(Y, lamppiece12) X(Y, lamppiece13) \
    X(Y, lamppiece2) X(Y, lamppiece23) X(Y, lamppiece3) X(Y, lantern) X(Y, lidkey) X(Y, lighter) \
    X(Y, lighter2) X(Y, magnet) X(Y, magnetfishingline) X(Y, mailslotkey) X(Y, medicalkey) \
    X(Y, morguehandle) X(Y, oil) X(Y, ovenmitts) X(Y, painreliever) X(Y, panelkey) \
    X(Y, pantrykey) X(Y, paperpiece) X(Y, photo) X(Y, pipe) X(Y, pistol) X(Y, pivot) \
    X(Y, powderbrush) X(Y, purse) X(Y, puttyknife) X(Y, puzzle_piece) X(Y, radiatorpipe) \
    X(Y, radiatorvalve) X(Y, rope) X(Y, satchel) X(Y, screw) X(Y, screwdriver) \
    X(Y, sliced_lemon) X(Y, spade) X(Y, steambathskey) X(Y, step) X(Y, sugar) X(Y, tea_cups) \
    X(Y, tweezers) X(Y, waxkey) X(Y, whiskey) X(Y, wrench)

#define QUENLITH_ITEM_CLASS(Y, id) Y(C##id, ISpy::CInventoryItem, k##id##ItemLook)

// The family list, Y(Name, Base, Look): the pictures, then the bare base.
#define QUENLITH_ITEM_CLASSES(Y) \
    QUENLITH_ITEM_IDS(QUENLITH_ITEM_CLASS, Y) \
    Y(CItemBase, Core::CContainer, kItemBaseLook)

namespace Anims {

QUENLITH_ITEM_CLASSES(QUENLITH_DECLARE_FACTORY_ONLY)

} // namespace Anims
// clang-format on
