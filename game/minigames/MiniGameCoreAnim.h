#pragma once
// The common frame around every puzzle, as the core sees it: nine parts handed out counted, in this
// order (which differs from the order the frame builds them in). Empty until the part is built.
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"

namespace Minigames {

class CMiniGameCoreAnim : public Core::UI::CControlBase {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using PartHolder = Core::THolder<Core::CComponent>;

    virtual ControlHolder& GetSkipButton(ControlHolder& out) = 0;
    virtual ControlHolder& GetExitButton(ControlHolder& out) = 0;
    virtual ControlHolder& GetResetButton(ControlHolder& out) = 0;
    virtual ControlHolder& GetWinExitButton(ControlHolder& out) = 0;
    virtual PartHolder& GetSkipSpot(PartHolder& out) = 0;
    virtual PartHolder& GetResetSpot(PartHolder& out) = 0;
    virtual PartHolder& GetExitSpot(PartHolder& out) = 0;
    virtual PartHolder& GetMinigamesPanel(PartHolder& out) = 0;
    virtual PartHolder& GetMinigame(PartHolder& out) = 0;
};

} // namespace Minigames
