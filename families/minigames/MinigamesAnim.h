/*
 * Gives the core frame its buttons, spots and panel by looking each one up under a role name. A
 * puzzle layout finds this frame in its own "MinigamesAnim" role and sees it only as
 * CMiniGameCoreAnim, so whatever the cores need from it must be part of that interface.
 */
#pragma once
// The common frame of every puzzle: it builds and places its parts and hands them out; the core
// base drives them.
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "anims/looks/MinigameFrameLooks.h"
#include "anims/registry/Generated.h"
#include "game/minigames/MiniGameCoreAnim.h"

namespace Anims {

// The four buttons are handed out as CControlBase, the other five roles as plain CComponent.
// WinExitButton has no spot role, unlike skip, reset and exit.
#define QUENLITH_MINIGAME_FRAME_CLASSES(X) \
    X(CMinigamesAnim, Minigames::CMiniGameCoreAnim, kMinigamesAnimLook, \
      QUENLITH_ROLE_OVERRIDE(GetSkipButton, Core::UI::CControlBase, L"SkipButton") \
          QUENLITH_ROLE_OVERRIDE(GetExitButton, Core::UI::CControlBase, L"ExitButton") \
              QUENLITH_ROLE_OVERRIDE(GetResetButton, Core::UI::CControlBase, L"ResetButton") \
                  QUENLITH_ROLE_OVERRIDE(GetWinExitButton, Core::UI::CControlBase, L"WinExitButton") \
                      QUENLITH_ROLE_OVERRIDE(GetSkipSpot, Core::CComponent, L"SkipSpot") \
                          QUENLITH_ROLE_OVERRIDE(GetResetSpot, Core::CComponent, L"ResetSpot") \
                              QUENLITH_ROLE_OVERRIDE(GetExitSpot, Core::CComponent, L"ExitSpot") \
                                  QUENLITH_ROLE_OVERRIDE(GetMinigamesPanel, Core::CComponent, L"minigamespanel") \
                                      QUENLITH_ROLE_OVERRIDE(GetMinigame, Core::CComponent, L"Minigame"))

QUENLITH_MINIGAME_FRAME_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
