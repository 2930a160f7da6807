#pragma once
// The base of every front-end dialog: a dialog screen that reaches the parts of the layout drawn
// over it by their role names. The layouts (families/layouts) derive from their dialogs, and the game
// makes a dialog by the name of its layout (its kLayout).
#include "anims/registry/RoleAccess.h"
#include "core2/UI/DialogScreen.h"
#include <string_view>

namespace Screens {

using CDialogBase = Anims::TRoleAccess<Core::UI::CDialogScreen<Core::UI::DialogResult>>;

} // namespace Screens
