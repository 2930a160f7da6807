#pragma once
// The looks of the inset puzzles, one line each over their special, and the six insets that host
// them as their "Helper". A look is made only by its host's builder (it has no folder of its own).
#include "game/scene/InsetAnim.h"
#include "families/insets/Insets.h"
#include "anims/controls/Buttons.h"
#include "anims/controls/Cursors.h"
#include "anims/looks/InsetPuzzleLooks.h"
#include "anims/registry/Generated.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/HandPrint.h"
#include "game/scene/NauticalLock.h"
#include "game/scene/SafeLock.h"

namespace Anims {

#define QUENLITH_DIAL_BODY \
    QUENLITH_ROLE_OVERRIDE(GetLock, Core::CComponent, L"Lock") \
    QUENLITH_ROLE_OVERRIDE(GetSkip, Core::UI::CControlBase, L"skip") \
    QUENLITH_ROLE_OVERRIDE(GetSkipSpot, Core::CComponent, L"SkipSpot")
#define QUENLITH_GAME_SLIDER_BODY \
    QUENLITH_ROLE_OVERRIDE(GetCursor, Core::UI::CControlBase, L"Cursor") \
    QUENLITH_ROLE_OVERRIDE(GetBottom, Core::CComponent, L"Bottom") \
    QUENLITH_ROLE_OVERRIDE(GetTop, Core::CComponent, L"Top")
#define QUENLITH_NAUTICAL_BODY \
    QUENLITH_MAP_GETTER(GetButtons, ISpy::CNauticalLock::ButtonMap, 0) \
    QUENLITH_ROLE_OVERRIDE(GetBackLock, Core::CComponent, L"backlock")

#define QUENLITH_INSET_PUZZLE_CLASSES(X) \
    X(CWardrobeLockAnim, ISpy::CSafeLock, kWardrobeLockAnimLook, QUENLITH_DIAL_BODY) \
    X(CSafeLockAnim, ISpy::CSafeLock, kSafeLockAnimLook, QUENLITH_DIAL_BODY) \
    X(CGameSliderAnim, ISpy::CAttacheSlider, kGameSliderAnimLook, QUENLITH_GAME_SLIDER_BODY) \
    X(CNauticalLockAnim, ISpy::CNauticalLock, kNauticalLockAnimLook, QUENLITH_NAUTICAL_BODY) \
    X(CHandPrintAnim, ISpy::CHandPrint, kHandPrintAnimLook)

QUENLITH_INSET_PUZZLE_CLASSES(QUENLITH_DECLARE_GENERATED)

#define QUENLITH_PUZZLE_INSET_BODY QUENLITH_INSET_BODY QUENLITH_INSET_HELPER_BODY

// In the registration order of the insets' folder.
#define QUENLITH_PUZZLE_INSET_CLASSES(X) \
    X(CinsetWardrobeLock, ISpy::CInsetAnim, kinsetWardrobeLockLook, QUENLITH_PUZZLE_INSET_BODY) \
    X(CinsetSliderBar, ISpy::CInsetAnim, kinsetSliderBarLook, QUENLITH_PUZZLE_INSET_BODY) \
    X(CinsetSafe, ISpy::CInsetAnim, kinsetSafeLook, QUENLITH_PUZZLE_INSET_BODY) \
    X(CinsetNauticalLockA, ISpy::CInsetAnim, kinsetNauticalLockALook, QUENLITH_PUZZLE_INSET_BODY) \
    X(CinsetNauticalLock, ISpy::CInsetAnim, kinsetNauticalLockLook, QUENLITH_PUZZLE_INSET_BODY) \
    X(CinsetHandPrint, ISpy::CInsetAnim, kinsetHandPrintLook, QUENLITH_PUZZLE_INSET_BODY)

QUENLITH_PUZZLE_INSET_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
