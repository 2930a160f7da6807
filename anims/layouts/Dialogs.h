#pragma once
// The front end's dialog layouts: options, in-game menu, the player dialogs, message and
// confirmation, help, the journal's frame and the bonus viewer's frame. Each is built by its plain
// constructor; the hand-written screen deriving from it reads its holder members by role name and
// gives the controls their captions, values and handlers.
#include "anims/ambience/ParticleEmitters.h"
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

namespace Anims {

// The bonus viewer reaches its frame and lock through these (its other members directly).
#define QUENLITH_BONUS_SCREEN_BODY                                                                    \
    virtual Core::THolder<Core::CSprite>& GetFrame(Core::THolder<Core::CSprite>& out)                \
    {                                                                                                \
        return out = GetKeptAs<Core::CSprite>(SlotOf(L"Frame"));                                     \
    }                                                                                                \
    virtual Core::THolder<Core::CSprite>& GetLock(Core::THolder<Core::CSprite>& out)                 \
    {                                                                                                \
        return out = GetKeptAs<Core::CSprite>(SlotOf(L"Lock"));                                      \
    }

#define QUENLITH_DIALOG_LAYOUT_CLASSES(X)                                                             \
    X(COptionsScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kOptionsScreenLook)           \
    X(CMenuScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kMenuScreenLook)                 \
    X(CEditPlayerScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kEditPlayerScreenLook)     \
    X(CChangePlayerScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kChangePlayerScreenLook) \
    X(CMessageScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kMessageScreenLook)           \
    X(CConfirmScreenEx, Core::UI::CDialogScreen<Core::UI::DialogResult>, kConfirmScreenExLook)       \
    X(CHelpScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kHelpScreenLook)                 \
    X(CJournalScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kJournalScreenLook)           \
    X(CBonusScreen, Core::UI::CDialogScreen<Core::UI::DialogResult>, kBonusScreenLook,               \
      QUENLITH_BONUS_SCREEN_BODY)

QUENLITH_DIALOG_LAYOUT_CLASSES(QUENLITH_DECLARE_PLAIN_LAYOUT)

} // namespace Anims
