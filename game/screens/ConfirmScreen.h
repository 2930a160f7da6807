#pragma once
// The yes/no question: Yes answers 2, No answers 3, both close at once. The caller writes the
// question into "Text"; in mode true the "don't show again" box is offered and read after the close.
#include "game/screens/DialogBase.h"
#include "core2/UI/Button.h"
#include "core2/Label.h"
#include "core2/UI/CheckBox.h"

namespace Screens {

class CConfirmScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CConfirmScreenEx";

    void Init() override;
    // Escape is its No.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void SetMode(bool mode);
    bool GetMode() const { return m_mode; }

    virtual void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);

    Core::THolder<Core::CLabel> GetMessageLabel() const { return GetRole<Core::CLabel>(L"Text"); }
    Core::THolder<Core::UI::CCheckBox> GetCheckBox() const { return GetRole<Core::UI::CCheckBox>(L"DontShowCheckBox"); }
    Core::THolder<Core::UI::CButton> GetYesButton() const { return GetRole<Core::UI::CButton>(L"YesButton"); }
    Core::THolder<Core::UI::CButton> GetNoButton() const { return GetRole<Core::UI::CButton>(L"NoButton"); }

private:
    void Answer(Core::UI::DialogResult result);

    bool m_mode = false;
};

} // namespace Screens
