#pragma once
// The seven chapter maps (folder Chapters): the background, the chapter's room buttons filed
// under their location names, and arrows. Only the two largest may be built step by step.
#include "families/insets/RoomButtons.h"
#include "anims/controls/Anchors.h"
#include "anims/looks/ShipMapLooks.h"
#include "anims/registry/Generated.h"
#include "game/screens/ShipMapBase.h"

namespace Anims {

using ChapterMapStores = Stores<Lists<>, Maps<Screens::CShipMapBase::RoomButtonMap>>;
#define QUENLITH_CHAPTER_MAP_BODY QUENLITH_MAP_GETTER(GetRoomButtons, RoomButtonMap, 0)

#define QUENLITH_CHAPTER_MAP_CLASSES(X) \
    X(Cchapter0, Screens::CShipMapBase, kchapter0Look, FactoryOnly) \
    X(Cchapter1, Screens::CShipMapBase, kchapter1Look, FactoryOnly) \
    X(Cchapter2, Screens::CShipMapBase, kchapter2Look, FactoryOnly) \
    X(Cchapter3, Screens::CShipMapBase, kchapter3Look, FactoryOnly) \
    X(Cchapter4, Screens::CShipMapBase, kchapter4Look, FactoryOnly) \
    X(Cchapter5, Screens::CShipMapBase, kchapter5Look, Factory) \
    X(Cchapter6, Screens::CShipMapBase, kchapter6Look, Factory)

#define QUENLITH_DECLARE_CHAPTER_MAP(Name, BaseClass, LookObj, RouteName) \
    QUENLITH_GENERATED_ROUTE(RouteName, Name, BaseClass, LookObj, ChapterMapStores, QUENLITH_CHAPTER_MAP_BODY);

QUENLITH_CHAPTER_MAP_CLASSES(QUENLITH_DECLARE_CHAPTER_MAP)

} // namespace Anims
