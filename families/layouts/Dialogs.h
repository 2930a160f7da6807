#pragma once
// The front end's dialog layouts: options, in-game menu, the player dialogs, message and
// confirmation, help, the journal's frame and the bonus viewer's frame. Each is built by its plain
// constructor over the hand-written dialog it derives from, which reads the holder members by role
// name and gives the controls their captions, values and handlers.
#include "families/ambience/ParticleEmitters.h"
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "anims/controls/Cursors.h"
#include "anims/controls/ListControls.h"
#include "anims/controls/Toggles.h"
#include "anims/looks/InfoDialogLooks.h"
#include "anims/looks/PlayerDialogLooks.h"
#include "anims/looks/SettingsDialogLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Sprite.h"
#include "core2/UI/DialogScreen.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/HelpScreen.h"
#include "game/screens/JournalPage.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/MessageScreen.h"
#include "game/screens/OptionsScreen.h"

namespace Anims {

// The bonus viewer reaches its frame and lock through these (its other members by role name).
#define QUENLITH_BONUS_SCREEN_BODY \
    QUENLITH_ROLE_OVERRIDE(GetFrame, Core::CSprite, L"Frame") \
    QUENLITH_ROLE_OVERRIDE(GetLock, Core::CSprite, L"Lock")

#define QUENLITH_DIALOG_LAYOUT_CLASSES(X) \
    X(COptionsScreenLayout, ::Screens::COptionsScreen, kOptionsScreenLook) \
    X(CMenuScreenLayout, ::Screens::CMenuScreen, kMenuScreenLook) \
    X(CEditPlayerScreenLayout, ::Screens::CEditPlayerScreen, kEditPlayerScreenLook) \
    X(CChangePlayerScreenLayout, ::Screens::CChangePlayerScreen, kChangePlayerScreenLook) \
    X(CMessageScreenLayout, ::Screens::CMessageScreen, kMessageScreenLook) \
    X(CConfirmScreenLayout, ::Screens::CConfirmScreen, kConfirmScreenExLook) \
    X(CHelpScreenLayout, ::Screens::CHelpScreen, kHelpScreenLook) \
    X(CJournalScreenLayout, ::Screens::CJournalScreen, kJournalScreenLook) \
    X(CBonusScreenLayout, ::Screens::CBonusScreen, kBonusScreenLook, QUENLITH_BONUS_SCREEN_BODY)

QUENLITH_DIALOG_LAYOUT_CLASSES(QUENLITH_DECLARE_PLAIN_LAYOUT)

} // namespace Anims
