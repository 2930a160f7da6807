/*
 * Declares the two inset frames and twenty-four close-up insets from macro lists, and defines the
 * accessor bodies that the puzzle insets reuse. An inset finds its frame by the role name "Frame"
 * and hands it out as a plain CComponent; the frame in turn finds its close button by the role
 * "InsetCloseBtn". GetFrame and GetHelper assign the child to the caller's holder and return a
 * reference to that same holder, so the result must not outlive the holder passed in.
 */
#pragma once
// The inset frames and the close-up insets without a puzzle, one line each over its look. The
// inset family's accessors come from the look: its first map and its "Frame" row (and the
// "Helper" row of an inset that hosts a puzzle).
#include "families/ambience/InsetLights.h"
#include "families/ambience/MailRoomLights.h"
#include "families/ambience/ParticleEmitters.h"
#include "families/ambience/RoomLights.h"
#include "families/ambience/SeaShadow.h"
#include "game/scene/InsetAnim.h"
#include "families/insets/InsetFrame.h"
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "anims/looks/InsetLooks.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "anims/registry/Generated.h"

namespace Anims {

// Implements the pure virtual that CInsetFrame declares; a frame row without this body would leave
// its class abstract. The role is a plain string, so the compiler does not notice if it stops
// matching the child's name in a look.
#define QUENLITH_INSET_FRAME_BODY QUENLITH_ROLE_OVERRIDE(GetCloseButton, Core::UI::CButton, L"InsetCloseBtn")

// The fourth column is accessor code for the class being declared. Both frames carry the same
// body, so a caller holding a CInsetFrame gets the close button in the same way from CFrame and
// CFrameBig. A further frame needs its own look with a child of that role name.
#define QUENLITH_INSET_FRAME_CLASSES(X) \
    X(CFrame, Anims::CInsetFrame, kFrameLook, QUENLITH_INSET_FRAME_BODY) \
    X(CFrameBig, Anims::CInsetFrame, kFrameBigLook, QUENLITH_INSET_FRAME_BODY)

// Turns the two rows into the classes CFrame and CFrameBig. No semicolon follows, here or between
// the rows, so the macro has to complete each declaration itself.
QUENLITH_INSET_FRAME_CLASSES(QUENLITH_DECLARE_GENERATED)

#define QUENLITH_INSET_BODY \
    NamedChildMap& GetNamedChildren() override { return GetNamedChildMap(); } \
    Core::THolder<Core::CComponent>& GetFrame(Core::THolder<Core::CComponent>& out) override \
    { \
        return out = GetRole(L"Frame"); \
    }
// An inset that hosts a puzzle adds this: its "Helper" row is the puzzle control.
#define QUENLITH_INSET_HELPER_BODY \
    Core::THolder<Core::CComponent>& GetHelper(Core::THolder<Core::CComponent>& out) override \
    { \
        return out = GetRole(L"Helper"); \
    }

// In the registration order of the insets' folder.
#define QUENLITH_INSET_CLASSES(X) \
    X(CinsetWoodenPanel1, ISpy::CInsetAnim, kinsetWoodenPanel1Look, QUENLITH_INSET_BODY) \
    X(CinsetWoodenPanel, ISpy::CInsetAnim, kinsetWoodenPanelLook, QUENLITH_INSET_BODY) \
    X(CinsetWhiskeyBox, ISpy::CInsetAnim, kinsetWhiskeyBoxLook, QUENLITH_INSET_BODY) \
    X(CinsetWardrobe, ISpy::CInsetAnim, kinsetWardrobeLook, QUENLITH_INSET_BODY) \
    X(CinsetVerandahLetter, ISpy::CInsetAnim, kinsetVerandahLetterLook, QUENLITH_INSET_BODY) \
    X(CinsetTrunk, ISpy::CInsetAnim, kinsetTrunkLook, QUENLITH_INSET_BODY) \
    X(CinsetThirdDrawer, ISpy::CInsetAnim, kinsetThirdDrawerLook, QUENLITH_INSET_BODY) \
    X(CinsetSecondDrawer, ISpy::CInsetAnim, kinsetSecondDrawerLook, QUENLITH_INSET_BODY) \
    X(CinsetPiano, ISpy::CInsetAnim, kinsetPianoLook, QUENLITH_INSET_BODY) \
    X(CinsetNoteOnTable, ISpy::CInsetAnim, kinsetNoteOnTableLook, QUENLITH_INSET_BODY) \
    X(CinsetMedallion, ISpy::CInsetAnim, kinsetMedallionLook, QUENLITH_INSET_BODY) \
    X(CinsetLetterFromGML, ISpy::CInsetAnim, kinsetLetterFromGMLLook, QUENLITH_INSET_BODY) \
    X(CinsetLastJournalsPage, ISpy::CInsetAnim, kinsetLastJournalsPageLook, QUENLITH_INSET_BODY) \
    X(CinsetLargeCandle, ISpy::CInsetAnim, kinsetLargeCandleLook, QUENLITH_INSET_BODY) \
    X(CinsetFourthDrawer, ISpy::CInsetAnim, kinsetFourthDrawerLook, QUENLITH_INSET_BODY) \
    X(CinsetFountain, ISpy::CInsetAnim, kinsetFountainLook, QUENLITH_INSET_BODY) \
    X(CinsetFloorGrate, ISpy::CInsetAnim, kinsetFloorGrateLook, QUENLITH_INSET_BODY) \
    X(CinsetFirePlace, ISpy::CInsetAnim, kinsetFirePlaceLook, QUENLITH_INSET_BODY) \
    X(CinsetCaptainPhoto, ISpy::CInsetAnim, kinsetCaptainPhotoLook, QUENLITH_INSET_BODY) \
    X(CinsetBusWheel, ISpy::CInsetAnim, kinsetBusWheelLook, QUENLITH_INSET_BODY) \
    X(CinsetBlueprints2, ISpy::CInsetAnim, kinsetBlueprints2Look, QUENLITH_INSET_BODY) \
    X(CinsetBlueprints, ISpy::CInsetAnim, kinsetBlueprintsLook, QUENLITH_INSET_BODY) \
    X(CinsetBarrels, ISpy::CInsetAnim, kinsetBarrelsLook, QUENLITH_INSET_BODY) \
    X(CinsetAttache, ISpy::CInsetAnim, kinsetAttacheLook, QUENLITH_INSET_BODY)

QUENLITH_INSET_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
