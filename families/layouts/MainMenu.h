#pragma once
// The main menu: its layout, the icebergs with their anchors, the drifting sea overlay and its
// tilted holder, and the five menu buttons (hit only on their "HitBox").
#include "families/ambience/ParticleEmitters.h"
#include "families/ambience/SeaShadow.h"
#include "anims/controls/Anchors.h"
#include "anims/looks/MainMenuLooks.h"
#include "anims/registry/Generated.h"
#include "anims/registry/LookWindows.h"
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/UI/Button.h"
#include "core2/UI/ScreenBase.h"
#include "game/screens/IcebergsBase.h"
#include "game/screens/MainMenuScreen.h"

namespace Anims {

// Whether `point` lies level with the caption drawn by `label`, give or take three quarters of the
// caption's height.
// A menu button's hit box reaches well below its caption, towards the next button's, and a pointer
// nearer that one would light a button it is not over.
inline bool LevelWithCaption(const Core::THolder<Core::CComponent>& label, const Core::Vector2& point)
{
    const auto caption = Core::DynamicCast<Core::CLabel>(label);
    const auto block = caption ? caption->GetTextBlock() : nullptr;
    if (!block || block->GetChildren().empty()) return true;
    const Core::Rect rows = block->GetBounds();
    const float slack = (rows.bottom - rows.top) * 3 / 4;
    return point.y >= rows.top - slack && point.y < rows.bottom + slack;
}

// Only the invisible hit box takes the mouse, and only level with the caption; the disabled look is
// the control base's.
#define QUENLITH_MENU_BUTTON_BODY \
    QUENLITH_BUTTON_WINDOWS \
    Core::THolder<Core::CComponent> GetHitTarget() override { return this->GetKept(SlotOf(L"HitBox")); } \
    bool TakesPoint(const Core::Vector2& point) override \
    { \
        return Core::UI::CButton::TakesPoint(point) && LevelWithCaption(this->GetKept(SlotOf(L"Label")), point); \
    }

#define QUENLITH_ICEBERGS_BODY \
    ChildList& GetIcebergPlaces() override { return this->template GetList<0>(); }

#define QUENLITH_MAIN_MENU_CLASSES(X) \
    X(CIceBergs, Screens::CIcebergsBase, kIceBergsLook, QUENLITH_ICEBERGS_BODY) \
    X(CSea_Animation, Core::CAnimation, kSea_AnimationLook) \
    X(Csea_rotate, Core::CContainer, ksea_rotateLook) \
    X(CButtonPlay, Core::UI::CButton, kMainMenuButtonLook<MainMenuButton::Play>, QUENLITH_MENU_BUTTON_BODY) \
    X(CButtonOptions, Core::UI::CButton, kMainMenuButtonLook<MainMenuButton::Options>, QUENLITH_MENU_BUTTON_BODY) \
    X(CButtonProfiles, Core::UI::CButton, kMainMenuButtonLook<MainMenuButton::Profiles>, QUENLITH_MENU_BUTTON_BODY) \
    X(CButtonExit, Core::UI::CButton, kMainMenuButtonLook<MainMenuButton::Exit>, QUENLITH_MENU_BUTTON_BODY) \
    X(CButtonBonus, Core::UI::CButton, kMainMenuButtonLook<MainMenuButton::Bonus>, QUENLITH_MENU_BUTTON_BODY)

QUENLITH_MAIN_MENU_CLASSES(QUENLITH_DECLARE_GENERATED)

// Members 12 to 19 come from the last eight steps: a stepwise build fills the buttons, the
// greeting and the logos last.
#define QUENLITH_MAIN_MENU_LAYOUTS(X) \
    X(CMainMenuScreenLayout, ::Screens::CMainMenuScreen, kMainMenuScreenLook, \
      QUENLITH_ROLE_GETTER(GetProfessorLogo, Core::CSprite, L"professor"))

QUENLITH_MAIN_MENU_LAYOUTS(QUENLITH_DECLARE_LAYOUT)

} // namespace Anims
