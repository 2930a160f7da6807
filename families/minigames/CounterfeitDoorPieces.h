/*
 * Declares eight small parts through row lists, and two boards through a longer form that also
 * names the containers each board keeps. A board answers its core's interface in two ways: groups
 * of parts come from a stored list or map picked by a constant, and single parts are looked up by
 * role name. Because the boards are declared outside the row lists, a separate list names them for
 * the catalogue, and CounterfeitDoorPieces.cpp expands all three lists.
 */
#pragma once
// The door-handle board and its six screws; the counterfeit puzzle's balance, beam and coin. The
// cores create the boards themselves (no folder rows) and reach them through their interfaces.
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "anims/looks/CounterfeitDoorLooks.h"
#include "game/minigames/HandleAnim.h"
#include "game/minigames/HandleScrew.h"
#include "game/minigames/ScalesAnim.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

// Shadow0 goes with Screw0 and Shadow1 with Screw1, while Screw2 has no shadow role. No commas
// stand between the entries, so a row can pass them on as one macro argument.
#define QUENLITH_SCREW_ACCESSORS \
    QUENLITH_ROLE_OVERRIDE(GetShadow0, Core::CComponent, L"Shadow0") \
    QUENLITH_ROLE_OVERRIDE(GetScrew0, Core::CComponent, L"Screw0") \
    QUENLITH_ROLE_OVERRIDE(GetShadow1, Core::CComponent, L"Shadow1") \
    QUENLITH_ROLE_OVERRIDE(GetScrew1, Core::CComponent, L"Screw1") \
    QUENLITH_ROLE_OVERRIDE(GetScrew2, Core::CComponent, L"Screw2")

// Rows carry no separators because X supplies them: the same list becomes class declarations here
// and elements of a braced list in the catalogue.
#define QUENLITH_SCREW_CLASSES(X) \
    X(Cs0_0, Minigames::CHandleScrew, ks0_0Look, QUENLITH_SCREW_ACCESSORS) \
    X(Cs0_1, Minigames::CHandleScrew, ks0_1Look, QUENLITH_SCREW_ACCESSORS) \
    X(Cs0_2, Minigames::CHandleScrew, ks0_2Look, QUENLITH_SCREW_ACCESSORS) \
    X(Cs0_3, Minigames::CHandleScrew, ks0_3Look, QUENLITH_SCREW_ACCESSORS) \
    X(Cs0_4, Minigames::CHandleScrew, ks0_4Look, QUENLITH_SCREW_ACCESSORS) \
    X(Cs0_5, Minigames::CHandleScrew, ks0_5Look, QUENLITH_SCREW_ACCESSORS)

// These rows end at the look, so X must accept three arguments as well as the screws' four.
#define QUENLITH_SCALES_PART_CLASSES(X) \
    X(CscalesShoulder, Core::CAnimation, kscalesShoulderLook) \
    X(CscalesCoin, Core::CAnimation, kscalesCoinLook)

QUENLITH_SCREW_CLASSES(QUENLITH_DECLARE_GENERATED)
QUENLITH_SCALES_PART_CLASSES(QUENLITH_DECLARE_GENERATED)

using DoorHandleLists =
    Stores<Lists<Minigames::CHandleAnim::Parts, Minigames::CHandleAnim::Parts, Minigames::CHandleAnim::Screws>>;
// GetEmptyPlaces and GetPlaces both return Parts, so their types would not reveal kHoleList and
// kPlaceList being exchanged.
QUENLITH_GENERATED_CLASS_STORES(CDoorHandle, Minigames::CHandleAnim, kDoorHandleLook, DoorHandleLists,
                                QUENLITH_LIST_GETTER(GetEmptyPlaces, Parts, kHoleList)
                                    QUENLITH_LIST_GETTER(GetPlaces, Parts, kPlaceList)
                                        QUENLITH_LIST_GETTER(GetScrews, Screws, kScrewList));

using ScalesMaps = Stores<Lists<>, Maps<Minigames::CScalesAnim::PlaceMap>>;
// The empty Lists<> holds the first position so that Maps can come second. Role names do not
// follow the getters' capitals: GetLeftCup asks for "leftCup", GetCupPlace for "CupPlace".
QUENLITH_GENERATED_CLASS_STORES(
    Cscales, Minigames::CScalesAnim, kscalesLook, ScalesMaps,
    QUENLITH_MAP_GETTER(GetControlPlaces, PlaceMap, kPanMap)
        QUENLITH_ROLE_OVERRIDE(GetLeftCup, Core::CComponent, L"leftCup")
            QUENLITH_ROLE_OVERRIDE(GetRightCup, Core::CComponent, L"rightCup")
                QUENLITH_ROLE_OVERRIDE(GetLeftShadow, Core::CComponent, L"leftShadow")
                    QUENLITH_ROLE_OVERRIDE(GetRightShadow, Core::CComponent, L"rightShadow")
                        QUENLITH_ROLE_OVERRIDE(GetShoulder, Core::CComponent, L"scalesShoulder")
                            QUENLITH_ROLE_OVERRIDE(GetCupPlace, Core::CComponent, L"CupPlace")
                                QUENLITH_ROLE_OVERRIDE(GetCup, Core::CComponent, L"Cup")
                                    QUENLITH_ROLE_OVERRIDE(GetToggleButton, Core::UI::CControlBase, L"ToggleButton"));

// The two boards in the catalogue (the preview tool and the glue checks).
#define QUENLITH_COUNTERFEIT_DOOR_BOARDS(X) \
    X(CDoorHandle, Minigames::CHandleAnim, kDoorHandleLook) \
    X(Cscales, Minigames::CScalesAnim, kscalesLook)

} // namespace Anims
