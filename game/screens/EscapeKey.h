#pragma once
// Escape does what the top screen's own way out does, as if that button were clicked: a dialog
// closes (No, OK, Close, Cancel), the in-game menu resumes, a room closes its open close-up or
// leaves its open puzzle (Exit, or Continue once won) and else opens the in-game menu, a cut
// scene skips its comic, the title asks to end the game, a puzzle opened by the developer is left
// by its Exit (or Continue once won). The ship map has no way out but a room,
// and Escape leaves it alone; so does any screen without a shown, enabled way out.
#include "core2/Holder.h"
#include "core2/InputKey.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/ScreenBase.h"

namespace Screens {

class CEscapeKey {
public:
    static CEscapeKey& Instance();

    // The control that Escape clicks on that screen; empty where Escape does nothing.
    static Core::THolder<Core::UI::CControlBase> WayOut(const Core::THolder<Core::UI::CScreenBase>& screen);
    // The key listener: Escape clicks the top screen's way out when the screen and the way out
    // take clicks and the way out is shown.
    void OnKey(Core::Input::Key key);
};

} // namespace Screens
