#pragma once
// The base of a full-screen screen (loading, pause, credits, main menu, game screen): a screen
// that reaches the parts of the layout drawn over it by their role names. Each layout
// (families/layouts) derives from its screen, and the game makes the screen by the name of its layout
// (its kLayout).
#include "anims/registry/Catalogue.h"
#include "anims/registry/RoleAccess.h"
#include "core2/UI/ScreenBase.h"
#include <string_view>

namespace Screens {

using CLayoutScreenBase = Anims::TRoleAccess<Core::UI::CScreenBase>;

} // namespace Screens
