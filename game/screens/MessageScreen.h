#pragma once
// The one-button notice: the caller replaces "Text"; OK answers 2 and fades out, silently.
#include "game/screens/DialogBase.h"
#include "core2/UI/Button.h"
#include "core2/Label.h"

namespace Screens {

class CMessageScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CMessageScreen";

    void Init() override;
    // Escape is its OK.
    Core::THolder<Core::UI::CControlBase> WayOut() override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);

    Core::THolder<Core::CLabel> GetMessageLabel() const { return GetRole<Core::CLabel>(L"Text"); }
    Core::THolder<Core::UI::CButton> GetOkButton() const { return GetRole<Core::UI::CButton>(L"OkButton"); }
};

} // namespace Screens
