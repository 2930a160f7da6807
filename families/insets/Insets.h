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

#define QUENLITH_INSET_FRAME_BODY QUENLITH_ROLE_OVERRIDE(GetCloseButton, Core::UI::CButton, L"InsetCloseBtn")

#define QUENLITH_INSET_FRAME_CLASSES(X)                                                               \
    X(CFrame, Anims::CInsetFrame, kFrameLook, QUENLITH_INSET_FRAME_BODY)                             \
    X(CFrameBig, Anims::CInsetFrame, kFrameBigLook, QUENLITH_INSET_FRAME_BODY)

QUENLITH_INSET_FRAME_CLASSES(QUENLITH_DECLARE_GENERATED)

#define QUENLITH_INSET_BODY                                                                           \
    NamedChildMap& GetNamedChildren() override { return GetNamedChildMap(); }                       \
    Core::THolder<Core::CComponent>& GetFrame(Core::THolder<Core::CComponent>& out) override         \
    {                                                                                                \
        return out = GetRole(L"Frame");                                                              \
    }
// An inset that hosts a puzzle adds this: its "Helper" row is the puzzle control.
#define QUENLITH_INSET_HELPER_BODY                                                                    \
    Core::THolder<Core::CComponent>& GetHelper(Core::THolder<Core::CComponent>& out) override        \
    {                                                                                                \
        return out = GetRole(L"Helper");                                                             \
    }

// In the registration order of the insets' folder.
#define QUENLITH_INSET_CLASSES(X)                                                                     \
    X(CinsetWoodenPanel1, Core::CInsetAnim, kinsetWoodenPanel1Look, QUENLITH_INSET_BODY)             \
    X(CinsetWoodenPanel, Core::CInsetAnim, kinsetWoodenPanelLook, QUENLITH_INSET_BODY)               \
    X(CinsetWhiskeyBox, Core::CInsetAnim, kinsetWhiskeyBoxLook, QUENLITH_INSET_BODY)                 \
    X(CinsetWardrobe, Core::CInsetAnim, kinsetWardrobeLook, QUENLITH_INSET_BODY)                     \
    X(CinsetVerandahLetter, Core::CInsetAnim, kinsetVerandahLetterLook, QUENLITH_INSET_BODY)         \
    X(CinsetTrunk, Core::CInsetAnim, kinsetTrunkLook, QUENLITH_INSET_BODY)                           \
    X(CinsetThirdDrawer, Core::CInsetAnim, kinsetThirdDrawerLook, QUENLITH_INSET_BODY)               \
    X(CinsetSecondDrawer, Core::CInsetAnim, kinsetSecondDrawerLook, QUENLITH_INSET_BODY)             \
    X(CinsetPiano, Core::CInsetAnim, kinsetPianoLook, QUENLITH_INSET_BODY)                           \
    X(CinsetNoteOnTable, Core::CInsetAnim, kinsetNoteOnTableLook, QUENLITH_INSET_BODY)               \
    X(CinsetMedallion, Core::CInsetAnim, kinsetMedallionLook, QUENLITH_INSET_BODY)                   \
    X(CinsetLetterFromGML, Core::CInsetAnim, kinsetLetterFromGMLLook, QUENLITH_INSET_BODY)           \
    X(CinsetLastJournalsPage, Core::CInsetAnim, kinsetLastJournalsPageLook, QUENLITH_INSET_BODY)     \
    X(CinsetLargeCandle, Core::CInsetAnim, kinsetLargeCandleLook, QUENLITH_INSET_BODY)               \
    X(CinsetFourthDrawer, Core::CInsetAnim, kinsetFourthDrawerLook, QUENLITH_INSET_BODY)             \
    X(CinsetFountain, Core::CInsetAnim, kinsetFountainLook, QUENLITH_INSET_BODY)                     \
    X(CinsetFloorGrate, Core::CInsetAnim, kinsetFloorGrateLook, QUENLITH_INSET_BODY)                 \
    X(CinsetFirePlace, Core::CInsetAnim, kinsetFirePlaceLook, QUENLITH_INSET_BODY)                   \
    X(CinsetCaptainPhoto, Core::CInsetAnim, kinsetCaptainPhotoLook, QUENLITH_INSET_BODY)             \
    X(CinsetBusWheel, Core::CInsetAnim, kinsetBusWheelLook, QUENLITH_INSET_BODY)                     \
    X(CinsetBlueprints2, Core::CInsetAnim, kinsetBlueprints2Look, QUENLITH_INSET_BODY)               \
    X(CinsetBlueprints, Core::CInsetAnim, kinsetBlueprintsLook, QUENLITH_INSET_BODY)                 \
    X(CinsetBarrels, Core::CInsetAnim, kinsetBarrelsLook, QUENLITH_INSET_BODY)                       \
    X(CinsetAttache, Core::CInsetAnim, kinsetAttacheLook, QUENLITH_INSET_BODY)

QUENLITH_INSET_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
