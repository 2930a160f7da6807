#pragma once
// The seven chapter-title outros: comics without pages over the comic base, each one row form with
// its chapter's texts. Their maps stay empty, so the base plays the outro's own five seconds.
#include "game/screens/Comix.h"
#include "anims/looks/OutroLooks.h"
#include "anims/registry/Generated.h"

namespace Anims {

// Map 0 holds the anchors, map 1 the pages.
using ComicMaps = Stores<Lists<>, Maps<Screens::CComix::ChildMap, Screens::CComix::ChildMap>>;
#define QUENLITH_COMIC_MAP_GETTERS \
    QUENLITH_MAP_GETTER(GetPlaces, ChildMap, 0) \
    QUENLITH_MAP_GETTER(GetPages, ChildMap, 1)

#define QUENLITH_OUTRO_CLASSES(X) \
    X(CComix1_outro, Screens::CComix, kComix1_outroLook) \
    X(CComix2_outro, Screens::CComix, kComix2_outroLook) \
    X(CComix21_outro, Screens::CComix, kComix21_outroLook) \
    X(CComix3_outro, Screens::CComix, kComix3_outroLook) \
    X(CComix4_outro, Screens::CComix, kComix4_outroLook) \
    X(CComix5_outro, Screens::CComix, kComix5_outroLook) \
    X(CComix8_outro, Screens::CComix, kComix8_outroLook)

#define QUENLITH_DECLARE_OUTRO(Name, BaseClass, LookObj) \
    QUENLITH_GENERATED_CLASS_STORES(Name, BaseClass, LookObj, ComicMaps, QUENLITH_COMIC_MAP_GETTERS);

QUENLITH_OUTRO_CLASSES(QUENLITH_DECLARE_OUTRO)

} // namespace Anims
