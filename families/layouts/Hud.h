#pragma once
// The game screen's heads-up tree: the game screen's layout, its heads-up layer, the panel along
// the bottom with its task-card plate, hint button and lock, the item tooltip with its background,
// the remark bubble and the tutorial box. Looks only: the owners run the timelines and fill them.
#include "families/ambience/ParticleEmitters.h"
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "anims/controls/Toggles.h"
#include "anims/looks/HudLooks.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/ContainerRImplement.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/ToolTip.h"
#include "core2/UI/ToolTipBack.h"
#include "game/scene/CardPanelBase.h"
#include "game/scene/GamePanel.h"
#include "game/scene/TutorialBox.h"
#include "game/screens/GameScreen.h"

namespace Anims {

#define QUENLITH_TUTORIAL_BOX_BODY \
    Core::THolder<Core::CLabel> GetTextLabel() override { return GetRole<Core::CLabel>(L"Text"); } \
    Core::THolder<Core::CComponent> GetTextBox() override { return GetRole(L"TextBox"); } \
    Core::THolder<Core::UI::CCheckBox> GetDontShowCheckBox() override \
    { \
        return GetRole<Core::UI::CCheckBox>(L"DontShowCheckBox"); \
    } \
    Core::THolder<Core::CLabel> GetDontShowLabel() override { return GetRole<Core::CLabel>(L"DontShowLabel"); } \
    Core::THolder<Core::CLabel> GetDontShowLabel2() override { return GetRole<Core::CLabel>(L"DontShowLabel2"); } \
    Core::THolder<Core::CSprite> GetTopLeftTail() override { return GetRole<Core::CSprite>(L"tlTail"); } \
    Core::THolder<Core::CSprite> GetTopRightTail() override { return GetRole<Core::CSprite>(L"trTail"); } \
    Core::THolder<Core::CSprite> GetBottomLeftTail() override { return GetRole<Core::CSprite>(L"blTail"); } \
    Core::THolder<Core::CSprite> GetBottomRightTail() override { return GetRole<Core::CSprite>(L"brTail"); }

#define QUENLITH_PANEL_BODY \
    ChildList& GetCardPlaces() override { return GetList<0>(); } \
    ChildList& GetItemPlaces() override { return GetList<1>(); }

#define QUENLITH_HINT_BUTTON_BODY \
    Core::THolder<Core::CComponent> GetHitTarget() override { return GetRole(L"HitBox"); }

#define QUENLITH_TIP_BACK_BODY \
    Core::THolder<Core::CComponent> GetAnchor() override { return GetRole(L"Anchor"); }

// Creator is what the inventory hands to the tooltip base: a creator of built tooltips.
#define QUENLITH_INVENTORY_TOOL_TIP_BODY \
    Core::THolder<Core::UI::CToolTipBack> GetBack() override { return GetRole<Core::UI::CToolTipBack>(L"Back"); } \
    Core::THolder<Core::CLabel> GetLabel() override { return GetRole<Core::CLabel>(L"Text"); } \
    static Core::THolder<Core::IContainerR> Creator();

#define QUENLITH_HUD_CLASSES(X) \
    X(CGameScreenAnim, Core::UI::CControlBase, kGameScreenAnimLook) \
    X(CPanel, ISpy::CCardPanelBase, kPanelLook, QUENLITH_PANEL_BODY) \
    X(CHintButton, Core::UI::CControlBase, kHintButtonLook, QUENLITH_HINT_BUTTON_BODY) \
    X(CTipBack, Core::UI::CToolTipBack, kTipBackLook, QUENLITH_TIP_BACK_BODY) \
    X(CInventoryToolTip, Core::UI::CToolTip, kInventoryToolTipLook, QUENLITH_INVENTORY_TOOL_TIP_BODY) \
    X(CTip, Core::CAnimation, kTipLook) \
    X(CLock, Core::CAnimation, kLockLook) \
    X(CTutBoxSmall, ISpy::CTutorialBox, kTutBoxSmallLook, QUENLITH_TUTORIAL_BOX_BODY)

QUENLITH_HUD_CLASSES(QUENLITH_DECLARE_GENERATED)

inline Core::THolder<Core::IContainerR> CInventoryToolTip::Creator()
{
    return Core::ContainerRImplement<CInventoryToolTip>::Make();
}

// The panel's buttons and sub-panels are the panel base's own list type.
using HudControlLists = ::Anims::Stores<::Anims::Lists<ISpy::CGamePanel::ControlList, ISpy::CGamePanel::ControlList>>;

#define QUENLITH_INVENTORY_PANEL_BODY \
    ControlList GetButtons() override { return GetList<0>(); } \
    ControlList GetParts() override { return GetList<1>(); }
QUENLITH_GENERATED_CLASS_STORES(CInventoryPanel, ISpy::CGamePanel, kInventoryPanelLook, HudControlLists,
                                QUENLITH_INVENTORY_PANEL_BODY);

#define QUENLITH_INVENTORY_PANEL_CLASSES(X) X(CInventoryPanel, ISpy::CGamePanel, kInventoryPanelLook)

// The game screen's layout over the game screen it derives from: built at once by its plain
// constructor; no factory and no warm-up. The game makes it by name (CGameScreen::Create).
#define QUENLITH_GAME_SCREEN_LAYOUTS(X) X(CGameScreenLayout, ::Screens::CGameScreen, kGameScreenLook)

QUENLITH_GAME_SCREEN_LAYOUTS(QUENLITH_DECLARE_PLAIN_LAYOUT)

// The game screen's layout on its own, as the catalogue makes it: built at once, activated, with
// no scene loaded (only the game's CGameScreen::Create plays one).
Core::THolder<Core::CContainer> MakeGameScreenLayout();

} // namespace Anims
