#pragma once
// The bottom HUD panel's mouse routing: of its overlapping buttons only the topmost one hit
// reacts, while the panel itself raises enter, leave, down and up for all of them together.
#include "anims/registry/RoleAccess.h"
#include "core2/UI/ControlBase.h"

namespace ISpy {

// Its other parts (the task-card panel "Panel", the "Lock", the buttons) are reached by role name.
class CGamePanel : public Anims::TRoleAccess<Core::UI::CControlBase> {
public:
    void ProcessMouse(const Core::Vector2& point) override;
    virtual ControlList GetButtons() = 0;
    virtual ControlList GetParts() = 0;

private:
    Core::THolder<Core::UI::CControlBase> ChooseButton(const ControlList& buttons, const Core::Vector2& point);
    void TrackHover(bool hover);
    void TrackButton(const Core::Vector2& point);
};

} // namespace ISpy
