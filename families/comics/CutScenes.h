/*
 * Declares ten cut-scene classes over Screens::CCutScene that differ only in name and look. They
 * share one storage type, a single ComicMap and no lists, which GetComics exposes to the base.
 */
#pragma once
// The ten cut scenes: comics made in play order over the cut-scene base.
#include "families/comics/ComicBoards.h"
#include "game/screens/CutScene.h"
#include "anims/looks/CutSceneLooks.h"

namespace Anims {

using CutSceneMaps = Stores<Lists<>, Maps<Screens::CCutScene::ComicMap>>;
// The 0 is ComicMap's position in the Maps list of CutSceneMaps, so the two must change together.
#define QUENLITH_CUT_SCENE_GETTERS QUENLITH_MAP_GETTER(GetComics, ComicMap, 0)

#define QUENLITH_CUT_SCENE_CLASSES(X) \
    X(CCutScene0001, Screens::CCutScene, kCutScene0001Look) \
    X(CCutScene0302, Screens::CCutScene, kCutScene0302Look) \
    X(CCutScene0403, Screens::CCutScene, kCutScene0403Look) \
    X(CCutScene0505, Screens::CCutScene, kCutScene0505Look) \
    X(CCutScene0605, Screens::CCutScene, kCutScene0605Look) \
    X(CCutScene0606, Screens::CCutScene, kCutScene0606Look) \
    X(CCutScene0607, Screens::CCutScene, kCutScene0607Look) \
    X(CCutScene1, Screens::CCutScene, kCutScene1Look) \
    X(CCutScene2, Screens::CCutScene, kCutScene2Look) \
    X(CCutScene3, Screens::CCutScene, kCutScene3Look)

// Adds the shared storage and getter here, which keeps the rows at three columns.
#define QUENLITH_DECLARE_CUT_SCENE(Name, BaseClass, LookObj) \
    QUENLITH_GENERATED_CLASS_STORES(Name, BaseClass, LookObj, CutSceneMaps, QUENLITH_CUT_SCENE_GETTERS);

QUENLITH_CUT_SCENE_CLASSES(QUENLITH_DECLARE_CUT_SCENE)

} // namespace Anims
