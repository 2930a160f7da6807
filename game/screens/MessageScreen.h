#pragma once
// The one-button notice: the caller replaces "Text"; OK answers 2 and fades out, silently.
#include "anims/layouts/Dialogs.h"
#include "core2/Label.h"

class CMessageScreen : public Anims::CMessageScreen {
public:
    void Init() override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);

    Core::THolder<Core::CLabel> GetMessageLabel() const { return GetRole<Core::CLabel>(L"Text"); }
    Core::THolder<Core::UI::CButton> GetOkButton() const { return GetRole<Core::UI::CButton>(L"OkButton"); }
};
